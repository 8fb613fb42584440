#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frontend/character_stage.h"
#include "frontend/player_selection.h"
#include "game/frontend/characters.h"
#include "game/frontend/content.h"
#include "game/frontend/scene_common.h"
#include "game/frontend/widgets.h"
#include "game/scene_builders.h"
#include "kits/sky/sky_controller.h"
#include "presentation/camera_rotation.h"
#include "presentation/cusorw.h"
#include "presentation/stage_touch_turn.h"

namespace game {

namespace {

namespace ui = frontend_ui;
namespace colors = frontend_ui::colors;
using engine::Color;
using engine::MeshRenderer;
using engine::Rect;
using engine::Vec3;

MeshRenderer& Shape(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                    MeshRenderer::Shape shape, Vec3 position, Vec3 size, Color color) {
  auto& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  auto& m = o.AddComponent<MeshRenderer>();
  m.shape = shape;
  m.size = size;
  m.color = color;
  return m;
}

// The plinth in a clearing at dusk, with a few pines and a campfire glow.
void AddStage(engine::Scene& scene) {
  auto& stage = scene.CreateObject("Stage");
  stage.AddComponentWith<sky::SkyController>([](sky::SkyController& sky) { sky.PinHour(17.6f); });
  Shape(scene, &stage, "Ground", MeshRenderer::Shape::Plane, {0, 0, 0}, {60, 1, 60},
        {0.16f, 0.2f, 0.12f, 1});
  Shape(scene, &stage, "Plinth", MeshRenderer::Shape::Cylinder, {0, 0.1f, 0}, {2.4f, 0.2f, 2.4f},
        {0.32f, 0.3f, 0.28f, 1});
  const Vec3 pines[] = {{-4.5f, 0, 6}, {-2.5f, 0, 9}, {3.5f, 0, 7}, {6, 0, 11}, {-7, 0, 12}};
  int n = 0;
  for (const Vec3& p : pines) {
    const std::string id = "Pine" + std::to_string(n++);
    Shape(scene, &stage, id + "Trunk", MeshRenderer::Shape::Cylinder, p + Vec3{0, 0.75f, 0},
          {0.3f, 1.5f, 0.3f}, {0.3f, 0.2f, 0.12f, 1});
    Shape(scene, &stage, id + "Crown", MeshRenderer::Shape::Cone, p + Vec3{0, 3, 0},
          {2.2f, 3.6f, 2.2f}, {0.1f, 0.28f, 0.14f, 1});
  }
  auto& fire = Shape(scene, &stage, "Campfire", MeshRenderer::Shape::Cone, {2.2f, 0.3f, 1.5f},
                     {0.5f, 0.6f, 0.5f}, colors::kEmber);
  fire.emissive = true;
}

// The camera hangs under a pivot at the hunter's chest: dragging with the secondary or middle
// button (or one finger on the stage) orbits it, the wheel brings it nearer or farther. The
// turntable rests while the player turns the stage.
struct StageOrbit {
  engine::Ref<CameraRotation> rotation;
  engine::Ref<StageTouchTurn> touch;
  bool Held() const { return (rotation && rotation->dragging()) || (touch && touch->dragging()); }
};

StageOrbit AddOrbitCamera(engine::Scene& scene) {
  auto& pivot = scene.CreateObject("CameraPivot");
  pivot.transform().SetLocalPosition({0, 1.07f, 0});
  pivot.transform().SetLocalRotation(engine::FromEuler(6, 0, 0));
  constexpr float kDistance = 4.6f;
  auto& rotation = pivot.AddComponentWith<CameraRotation>([](CameraRotation& r) {
    r.p3 = {0, 0, -kDistance};
  });
  auto& touch = pivot.AddComponentWith<StageTouchTurn>(
      [&](StageTouchTurn& t) { t.rotation = engine::Ref<CameraRotation>(rotation); });
  pivot.AddComponent<cusorw>();
  AddFrontEndCamera(scene, {0, 0, -kDistance}, {0, 0, 0}, &pivot);
  return {engine::Ref<CameraRotation>(rotation), engine::Ref<StageTouchTurn>(touch)};
}

// A hunter made of simple shapes in the character's colours.
engine::GameObject& AddModel(engine::Scene& scene, int index, const CharacterContent& c,
                             const StageOrbit& orbit) {
  auto& model = scene.CreateObject("Players[" + std::to_string(index) + "].PlayerObject");
  model.transform().SetLocalPosition({0, 0.2f, 0});
  const Color skin{0.86f, 0.68f, 0.55f, 1};
  Shape(scene, &model, "Body", MeshRenderer::Shape::Capsule, {0, 0.95f, 0}, {0.7f, 1.5f, 0.7f},
        c.BodyColor);
  Shape(scene, &model, "Head", MeshRenderer::Shape::Sphere, {0, 1.95f, 0}, {0.45f, 0.45f, 0.45f},
        skin);
  Shape(scene, &model, "Scarf", MeshRenderer::Shape::Cylinder, {0, 1.65f, 0}, {0.5f, 0.12f, 0.5f},
        c.AccentColor);
  Shape(scene, &model, "Pack", MeshRenderer::Shape::Box, {0, 1.15f, 0.38f}, {0.5f, 0.6f, 0.25f},
        c.AccentColor);
  model.AddComponentWith<frontend::Turntable>(
      [&](frontend::Turntable& t) { t.held = [orbit] { return orbit.Held(); }; });
  return model;
}

}  // namespace

void BuildPlayerSelectionScene(engine::Scene& scene) {
  const PlayerSelectionContent c = ReadPlayerSelectionContent();
  const std::vector<CharacterContent> roster = ReadCharacters();
  const StageOrbit orbit = AddOrbitCamera(scene);
  AddStage(scene);

  auto& controller = scene.CreateObject("SelectionController");
  auto& sel = controller.AddComponentWith<PlayerSelection>([&](PlayerSelection& s) {
    s.PreviousScene = c.PreviousScene;
    s.NextScene = c.NextScene;
    s.add_coins_here_deafult = c.add_coins_here_deafult;
  });
  Selection_Elements& w = sel.Selection_UI;

  auto& canvas = scene.CreateObject("Canvas");
  // Top bar: back, title, balance.
  ui::Panel(scene, &canvas, "TopBar", {0, 0, 1, 0.12f}, colors::kPanel);
  ui::Panel(scene, &canvas, "TopBarEdge", {0, 0.12f, 1, 0.005f}, colors::kEmber);
  ui::Button(scene, &canvas, "BackBtn", {0.02f, 0.025f, 0.13f, 0.07f}, "BACK", colors::kSlate,
             ui::Bind(sel, &PlayerSelection::BackBtn));
  ui::Text(scene, &canvas, "Title", {0.2f, 0.02f, 0.56f, 0.08f}, c.Title, 0.06f, colors::kGold);
  sel.Coins_show_text = AddCoinBox(scene, &canvas, "Coins_show_text", {0.78f, 0.025f, 0.2f, 0.07f});

  // Left: who it is and the attribute bars.
  ui::Panel(scene, &canvas, "StatsPanel", {0.02f, 0.17f, 0.3f, 0.56f}, colors::kPanel);
  auto& name = ui::Text(scene, &canvas, "CharacterName", {0.04f, 0.19f, 0.26f, 0.07f}, "", 0.055f,
                        colors::kEmber, engine::TextAlign::Left);
  auto& info = ui::Text(scene, &canvas, "CharacterInfo", {0.04f, 0.27f, 0.26f, 0.12f}, "", 0.028f,
                        colors::kMuted, engine::TextAlign::Left);
  const struct {
    const char* label;
    const char* field;
    engine::Ref<engine::UiImage>* bar;
  } bars[] = {{"Speed", "Speed_Bar", &w.Speed_Bar},
              {"Handling", "Handling_Bar", &w.Handling_Bar},
              {"Acceleration", "Acceleration_Bar", &w.Acceleration_Bar},
              {"Stamina", "Acceleration_Bar1", &w.Acceleration_Bar1}};
  float y = 0.42f;
  for (const auto& b : bars) {
    // Sized so the longest label fits on one line at 4:3 as well as 16:9.
    ui::Text(scene, &canvas, std::string(b.field) + "Label", {0.04f, y, 0.12f, 0.05f}, b.label,
             0.026f, colors::kText, engine::TextAlign::Left);
    ui::Image(scene, &canvas, std::string(b.field) + "Track", {0.165f, y + 0.01f, 0.14f, 0.035f},
              "", colors::kTrack);
    *b.bar = engine::Ref<engine::UiImage>(
        ui::Image(scene, &canvas, b.field, {0.165f, y + 0.01f, 0.14f, 0.035f}, "", colors::kEmber));
    y += 0.075f;
  }
  controller.AddComponentWith<frontend::CharacterCaption>([&](frontend::CharacterCaption& cap) {
    cap.selection = engine::Ref<PlayerSelection>(sel);
    cap.nameText = engine::Ref<engine::UiText>(name);
    cap.infoText = engine::Ref<engine::UiText>(info);
  });

  // The roster: models on the stage, lock marks, price tags and a tab per character.
  const float tab_w = 0.06f, tab_gap = 0.02f;
  const float tabs_x = 0.5f - (roster.size() * (tab_w + tab_gap) - tab_gap) / 2;
  for (size_t i = 0; i < roster.size(); ++i) {
    const CharacterContent& rc = roster[i];
    const std::string id = "Players[" + std::to_string(i) + "]";
    PlayerAttributes p;
    p.Name = rc.Name;
    p.Info = rc.Info;
    p.Speed = rc.Speed;
    p.Handling = rc.Handling;
    p.Acceleration = rc.Acceleration;
    p.Acceleration1 = rc.Acceleration1;
    p.Locked = rc.Locked;
    p.LevelRequired = rc.LevelRequired;
    p.price = rc.price;
    p.PlayerObject =
        engine::Ref<engine::GameObject>(AddModel(scene, static_cast<int>(i), rc, orbit));

    // Under the model: a lock, and the price tag beside it.
    auto& lock = ui::Image(scene, &canvas, id + ".Unlock_at", {0.395f, 0.695f, 0.045f, 0.08f},
                           "lock", colors::kGold);
    p.Unlock_at = engine::Ref<engine::GameObject>(lock.gameObject());
    auto& tag = ui::Panel(scene, &canvas, id + ".Unlock_coins", {0.45f, 0.7f, 0.15f, 0.07f},
                          colors::kPanel);
    ui::Image(scene, &tag.gameObject(), id + ".PriceTagCoin", {0.458f, 0.71f, 0.028f, 0.05f},
              "coin", colors::kGold);
    ui::Text(scene, &tag.gameObject(), id + ".PriceTagText", {0.49f, 0.7f, 0.1f, 0.07f},
             std::to_string(rc.price), 0.04f, colors::kGold, engine::TextAlign::Left);
    p.Unlock_coins = engine::Ref<engine::GameObject>(tag.gameObject());
    sel.Players.push_back(std::move(p));

    const float x = tabs_x + i * (tab_w + tab_gap);
    auto& glow =
        ui::Panel(scene, &canvas, "Press_bg[" + std::to_string(i) + "]",
                  {x - 0.006f, 0.8f - 0.01f, tab_w + 0.012f, 0.1f + 0.02f}, colors::kEmber);
    sel.Press_bg.push_back(engine::Ref<engine::GameObject>(glow.gameObject()));
    ui::Panel(scene, &canvas, "CharacterTab[" + std::to_string(i) + "]", {x, 0.8f, tab_w, 0.1f},
              rc.BodyColor);
    ui::Text(scene, &canvas, "CharacterTabNumber[" + std::to_string(i) + "]",
             {x, 0.8f, tab_w, 0.1f}, std::to_string(i + 1), 0.05f);
  }

  // Paging either side of the model.
  auto& prev = ui::Button(scene, &canvas, "Previous", {0.36f, 0.4f, 0.06f, 0.11f}, "",
                          colors::kSlate, ui::Bind(sel, &PlayerSelection::Previous));
  prev.sprite = "arrow_left";
  auto& next = ui::Button(scene, &canvas, "Next", {0.58f, 0.4f, 0.06f, 0.11f}, "", colors::kSlate,
                          ui::Bind(sel, &PlayerSelection::Next));
  next.sprite = "arrow_right";
  w.PrevBtn = engine::Ref<engine::GameObject>(prev.gameObject());
  w.NextBtn = engine::Ref<engine::GameObject>(next.gameObject());

  // Right: play, or buy with the price above the button.
  auto& play = ui::Button(scene, &canvas, "PlayLevel", {0.72f, 0.78f, 0.26f, 0.14f}, "PLAY",
                          colors::kGreen, ui::Bind(sel, &PlayerSelection::PlayLevel));
  play.sprite = "play";
  // A deep amber: the white label stays readable where gold would swallow it.
  auto& buy = ui::Button(scene, &canvas, "Buy_btn_fun", {0.72f, 0.78f, 0.26f, 0.14f}, "BUY",
                         {0.74f, 0.46f, 0.06f, 1}, ui::Bind(sel, &PlayerSelection::Buy_btn_fun));
  buy.sprite = "coin";
  ui::Text(scene, &buy.gameObject(), "PriceLabel", {0.72f, 0.7f, 0.12f, 0.07f}, "PRICE", 0.035f,
           colors::kMuted, engine::TextAlign::Left);
  sel.Price_show = engine::Ref<engine::UiText>(ui::Text(scene, &buy.gameObject(), "Price_show",
                                                        {0.84f, 0.7f, 0.14f, 0.07f}, "", 0.045f,
                                                        colors::kGold, engine::TextAlign::Right));
  w.PlayBtn = engine::Ref<engine::UiButton>(play);
  w.Buy = engine::Ref<engine::UiButton>(buy);

  // The loading panel covers everything while the next scene loads.
  auto& loading = ui::Panel(scene, &canvas, "LoadingScreen", {0, 0, 1, 1}, colors::kBackdrop,
                            ui::kLoadingOrder);
  ui::Text(scene, &loading.gameObject(), "LoadingText", {0.2f, 0.4f, 0.6f, 0.1f}, "LOADING", 0.07f,
           colors::kEmber, engine::TextAlign::Center, ui::kLoadingOrder);
  w.FillBar = engine::Ref<engine::UiSlider>(ui::Bar(scene, &loading.gameObject(), "FillBar",
                                                    {0.2f, 0.56f, 0.6f, 0.05f}, ui::kLoadingOrder));
  w.LoadingScreen = engine::Ref<engine::GameObject>(loading.gameObject());
  ui::FitToScreen(canvas, scene.engine().screen());

  AddFrontEndAds(scene, /*with_facade=*/false);
  AddMusic(scene);
}

}  // namespace game
