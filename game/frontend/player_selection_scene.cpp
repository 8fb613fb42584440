#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frontend/buy_hint.h"
#include "frontend/character_stage.h"
#include "frontend/player_selection.h"
#include "game/frontend/characters.h"
#include "game/frontend/content.h"
#include "game/frontend/scene_common.h"
#include "game/frontend/screen_layout.h"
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

// The camera looks at this height on the model's axis; upright it looks lower, so the model
// stands in the upper half and the stats fit beneath it.
constexpr float kLandscapeLookHeight = 1.07f;
constexpr float kUprightLookHeight = 0.05f;
// Upright the camera stands back a little, so the whole model fits between the bar and the tags.
constexpr float kLandscapeDistance = 4.6f;
constexpr float kUprightDistance = 6.2f;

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
  engine::Ref<engine::GameObject> pivot;
  bool Held() const { return (rotation && rotation->dragging()) || (touch && touch->dragging()); }
};

StageOrbit AddOrbitCamera(engine::Scene& scene) {
  auto& pivot = scene.CreateObject("CameraPivot");
  pivot.transform().SetLocalPosition({0, 1.07f, 0});
  pivot.transform().SetLocalRotation(engine::FromEuler(6, 0, 0));
  auto& rotation = pivot.AddComponentWith<CameraRotation>([](CameraRotation& r) {
    r.p3 = {0, 0, -kLandscapeDistance};
  });
  auto& touch = pivot.AddComponentWith<StageTouchTurn>(
      [&](StageTouchTurn& t) { t.rotation = engine::Ref<CameraRotation>(rotation); });
  pivot.AddComponent<cusorw>();
  AddFrontEndCamera(scene, {0, 0, -kLandscapeDistance}, {0, 0, 0}, &pivot);
  return {engine::Ref<CameraRotation>(rotation), engine::Ref<StageTouchTurn>(touch),
          engine::Ref<engine::GameObject>(pivot)};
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

using layout::Box;
using layout::Frame;
template <class T>
using Ref = engine::Ref<T>;

constexpr int kBars = 4;

struct SelectionWidgets {
  Ref<engine::GameObject> pivot;
  Ref<CameraRotation> rotation;
  Ref<engine::UiPanel> bar, edge;
  Ref<engine::UiButton> back;
  Ref<engine::UiText> title;
  CoinBox coins;
  Ref<engine::UiPanel> stats;
  Ref<engine::UiText> name, info;
  Ref<engine::UiText> labels[kBars], figures[kBars];
  Ref<engine::UiImage> tracks[kBars], fills[kBars];
  std::vector<Ref<engine::UiImage>> locks;
  std::vector<Ref<engine::UiPanel>> tags;
  std::vector<Ref<engine::UiImage>> tag_coins;
  std::vector<Ref<engine::UiText>> tag_texts;
  std::vector<Ref<engine::UiPanel>> glows, tabs;
  std::vector<Ref<engine::UiText>> tab_numbers;
  Ref<engine::UiButton> prev, next, play, buy;
  Ref<engine::UiText> price_label, price, missing;
  Ref<engine::UiText> loading_text;
  Ref<engine::UiSlider> fill_bar;
};

void LayOutSelection(const SelectionWidgets& w, const Frame& f) {
  const float u = f.u(), m = 16 * u, t = f.target();
  const bool upright = f.portrait();
  const float top = PlaceTopBar(f, w.bar.get(), w.edge.get(), w.back.get(), w.title.get(), w.coins);
  if (engine::GameObject* pivot = w.pivot.get())
    pivot->transform().SetLocalPosition(
        {0, upright ? kUprightLookHeight : kLandscapeLookHeight, 0});
  if (CameraRotation* rotation = w.rotation.get())
    rotation->p3 = {0, 0, -(upright ? kUprightDistance : kLandscapeDistance)};

  // The stats: name, description, and a row a bar (label, bar, what it means in play).
  const Box stats = upright ? Box{m, 0.62f * f.h, f.w - 2 * m, 0.19f * f.h}
                            : Box{m, top + 24 * u, 0.3f * f.w, 0.56f * f.h};
  layout::Put(w.stats.get(), f, stats);
  const Box inner = stats.Inset(18 * u, 14 * u);
  layout::PutText(w.name.get(), f, {inner.x, inner.y, inner.w, 46 * u}, 40 * u);
  const float info_h = upright ? 44 * u : 80 * u;
  layout::PutText(w.info.get(), f, {inner.x, inner.y + 48 * u, inner.w, info_h}, 20 * u);
  const float rows_top = inner.y + 48 * u + info_h + 8 * u;
  const float row_h = (inner.bottom() - rows_top) / kBars;
  for (int i = 0; i < kBars; ++i) {
    const float y = rows_top + static_cast<float>(i) * row_h;
    Box label, bar, figure;
    if (upright) {  // one line: label, bar, figure
      label = {inner.x, y, inner.w * 0.3f, row_h};
      bar = {inner.x + inner.w * 0.31f, y + row_h * 0.3f, inner.w * 0.42f, row_h * 0.4f};
      figure = {inner.x + inner.w * 0.75f, y, inner.w * 0.25f, row_h};
    } else {  // label and figure on a line, the bar under them
      label = {inner.x, y, inner.w * 0.6f, row_h * 0.55f};
      figure = {inner.x + inner.w * 0.6f, y, inner.w * 0.4f, row_h * 0.55f};
      bar = {inner.x, y + row_h * 0.58f, inner.w, row_h * 0.3f};
    }
    layout::PutText(w.labels[i].get(), f, label, 20 * u);
    layout::PutText(w.figures[i].get(), f, figure, 18 * u);
    layout::Put(w.tracks[i].get(), f, bar);
    layout::Put(w.fills[i].get(), f, bar);
  }

  // Paging: either side of the model, with room to spare when the stage is zoomed in.
  const float arrow = std::max(72 * u, t);
  const float arrow_y = upright ? 0.335f * f.h : 0.45f * f.h;
  const float prev_x = upright ? m : stats.right() + 12 * u;
  layout::Put(w.prev.get(), f, {prev_x, arrow_y - arrow / 2, arrow, arrow});
  layout::Put(w.next.get(), f, {f.w - prev_x - arrow, arrow_y - arrow / 2, arrow, arrow});

  // Under the model: the lock and the price tag.
  const float tag_h = 48 * u, lock_w = 36 * u, tag_w = 160 * u;
  const float tag_y = upright ? 0.548f * f.h : 0.69f * f.h;
  const float tag_x = f.w / 2 - (lock_w + 10 * u + tag_w) / 2;
  for (size_t i = 0; i < w.tags.size(); ++i) {
    layout::Put(w.locks[i].get(), f, {tag_x, tag_y, lock_w, tag_h});
    const Box tag{tag_x + lock_w + 10 * u, tag_y, tag_w, tag_h};
    layout::Put(w.tags[i].get(), f, tag);
    layout::Put(w.tag_coins[i].get(), f, {tag.x + 8 * u, tag.y + 8 * u, 18 * u, tag.h - 16 * u});
    layout::PutText(w.tag_texts[i].get(), f, {tag.x + 34 * u, tag.y, tag.w - 40 * u, tag.h},
                    30 * u);
  }

  // The tabs, one a character, and play or buy.
  const float tab = std::max(64 * u, t), tab_gap = 16 * u;
  const int n = static_cast<int>(w.tabs.size());
  const float tabs_w = static_cast<float>(n) * tab + static_cast<float>(n - 1) * tab_gap;
  const float action_h = std::max(upright ? 80 * u : 96 * u, t);
  Box action;
  float tabs_x, tabs_y;
  if (upright) {
    const float row_y = 0.848f * f.h;
    tabs_x = m;
    tabs_y = row_y + (action_h - tab) / 2;
    action = {tabs_x + tabs_w + 24 * u, row_y, f.w - m - (tabs_x + tabs_w + 24 * u), action_h};
  } else {
    tabs_x = f.w / 2 - tabs_w / 2;
    tabs_y = 0.8f * f.h;
    action = {0.72f * f.w, 0.78f * f.h, 0.26f * f.w, action_h};
  }
  for (int i = 0; i < n; ++i) {
    const Box cell{tabs_x + static_cast<float>(i) * (tab + tab_gap), tabs_y, tab, tab};
    layout::Put(w.glows[i].get(), f, cell.Inset(-6 * u, -6 * u));
    layout::Put(w.tabs[i].get(), f, cell);
    layout::PutText(w.tab_numbers[i].get(), f, cell, 36 * u);
  }
  layout::Put(w.play.get(), f, action);
  layout::Put(w.buy.get(), f, action);
  const Box price_row{action.x, action.y - 46 * u, action.w, 40 * u};
  layout::PutText(w.price_label.get(), f, price_row.Part(0, 0, 0.45f, 1), 24 * u);
  layout::PutText(w.price.get(), f, price_row.Part(0.45f, 0, 0.55f, 1), 30 * u);
  const Box missing = upright ? Box{m, 0.585f * f.h, f.w - 2 * m, 34 * u}
                              : Box{0.56f * f.w, price_row.y - 40 * u, 0.42f * f.w, 34 * u};
  layout::PutText(w.missing.get(), f, missing, 22 * u);

  layout::PutText(w.loading_text.get(), f, Box::Centred(f.w / 2, 0.42f * f.h, 0.9f * f.w, 80 * u),
                  52 * u);
  layout::Put(w.fill_bar.get(), f,
              Box::Centred(f.w / 2, 0.42f * f.h + 80 * u, std::min(0.7f * f.w, 700 * u), 28 * u));
}

}  // namespace

void BuildPlayerSelectionScene(engine::Scene& scene) {
  const PlayerSelectionContent c = ReadPlayerSelectionContent();
  const std::vector<CharacterContent> roster = ReadCharacters();
  const CharacterTuningTable tuning = ReadCharacterTuning();
  const StageOrbit orbit = AddOrbitCamera(scene);
  AddStage(scene);

  auto& controller = scene.CreateObject("SelectionController");
  auto& sel = controller.AddComponentWith<PlayerSelection>([&](PlayerSelection& s) {
    s.PreviousScene = c.PreviousScene;
    s.NextScene = c.NextScene;
    s.add_coins_here_deafult = c.add_coins_here_deafult;
  });
  Selection_Elements& ui_elements = sel.Selection_UI;

  SelectionWidgets w;
  w.pivot = orbit.pivot;
  w.rotation = orbit.rotation;
  auto& canvas = scene.CreateObject("Canvas");
  // Top bar: back, title, balance.
  w.bar = Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "TopBar", {}, colors::kPanel));
  w.edge = Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "TopBarEdge", {}, colors::kEmber));
  w.back = Ref<engine::UiButton>(ui::Button(scene, &canvas, "BackBtn", {}, "BACK", colors::kSlate,
                                            ui::Bind(sel, &PlayerSelection::BackBtn)));
  w.title =
      Ref<engine::UiText>(ui::Text(scene, &canvas, "Title", {}, c.Title, 0.06f, colors::kGold));
  w.coins = AddCoinBox(scene, &canvas, "Coins_show_text");
  sel.Coins_show_text = w.coins.text;

  // Who it is and the attribute bars, each with what it does in play.
  w.stats = Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "StatsPanel", {}, colors::kPanel));
  w.name = Ref<engine::UiText>(ui::Text(scene, &canvas, "CharacterName", {}, "", 0.05f,
                                        colors::kEmber, engine::TextAlign::Left));
  w.info = Ref<engine::UiText>(ui::Text(scene, &canvas, "CharacterInfo", {}, "", 0.03f,
                                        colors::kMuted, engine::TextAlign::Left));
  const struct {
    const char* label;
    const char* field;
    Ref<engine::UiImage>* bar;
  } bars[kBars] = {{"Speed", "Speed_Bar", &ui_elements.Speed_Bar},
                   {"Handling", "Handling_Bar", &ui_elements.Handling_Bar},
                   {"Acceleration", "Acceleration_Bar", &ui_elements.Acceleration_Bar},
                   {"Stamina", "Acceleration_Bar1", &ui_elements.Acceleration_Bar1}};
  for (int i = 0; i < kBars; ++i) {
    const std::string field = bars[i].field;
    w.labels[i] = Ref<engine::UiText>(ui::Text(scene, &canvas, field + "Label", {}, bars[i].label,
                                               0.03f, colors::kText, engine::TextAlign::Left));
    w.figures[i] = Ref<engine::UiText>(ui::Text(scene, &canvas, field + "Figure", {}, "", 0.03f,
                                                colors::kMuted, engine::TextAlign::Right));
    w.tracks[i] =
        Ref<engine::UiImage>(ui::Image(scene, &canvas, field + "Track", {}, "", colors::kTrack));
    w.fills[i] = Ref<engine::UiImage>(ui::Image(scene, &canvas, field, {}, "", colors::kEmber));
    *bars[i].bar = w.fills[i];
  }
  controller.AddComponentWith<frontend::CharacterCaption>([&](frontend::CharacterCaption& cap) {
    cap.selection = Ref<PlayerSelection>(sel);
    cap.nameText = w.name;
    cap.infoText = w.info;
    for (int i = 0; i < kBars; ++i) cap.figureTexts.push_back(w.figures[i]);
    for (const CharacterContent& rc : roster) {
      const CharacterTuning t = TuneCharacter(rc, tuning);
      cap.figures.push_back({StatFigure(t, Stat::Speed), StatFigure(t, Stat::Handling),
                             StatFigure(t, Stat::Acceleration),
                             StatFigure(t, Stat::Acceleration1)});
    }
  });

  // The roster: models on the stage, lock marks, price tags and a tab per character.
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
    p.PlayerObject = Ref<engine::GameObject>(AddModel(scene, static_cast<int>(i), rc, orbit));

    // Under the model: a lock, and the price tag beside it.
    auto& lock = ui::Image(scene, &canvas, id + ".Unlock_at", {}, "lock", colors::kGold);
    p.Unlock_at = Ref<engine::GameObject>(lock.gameObject());
    auto& tag = ui::Panel(scene, &canvas, id + ".Unlock_coins", {}, colors::kPanel);
    w.tag_coins.emplace_back(
        ui::Image(scene, &tag.gameObject(), id + ".PriceTagCoin", {}, "coin", colors::kGold));
    w.tag_texts.emplace_back(ui::Text(scene, &tag.gameObject(), id + ".PriceTagText", {},
                                      std::to_string(rc.price), 0.04f, colors::kGold,
                                      engine::TextAlign::Left));
    p.Unlock_coins = Ref<engine::GameObject>(tag.gameObject());
    w.locks.emplace_back(lock);
    w.tags.emplace_back(tag);
    sel.Players.push_back(std::move(p));

    auto& glow =
        ui::Panel(scene, &canvas, "Press_bg[" + std::to_string(i) + "]", {}, colors::kEmber);
    sel.Press_bg.push_back(Ref<engine::GameObject>(glow.gameObject()));
    w.glows.emplace_back(glow);
    w.tabs.emplace_back(
        ui::Panel(scene, &canvas, "CharacterTab[" + std::to_string(i) + "]", {}, rc.BodyColor));
    w.tab_numbers.emplace_back(ui::Text(scene, &canvas,
                                        "CharacterTabNumber[" + std::to_string(i) + "]", {},
                                        std::to_string(i + 1), 0.05f));
  }

  // Paging either side of the model.
  w.prev = Ref<engine::UiButton>(ui::Button(scene, &canvas, "Previous", {}, "", colors::kSlate,
                                            ui::Bind(sel, &PlayerSelection::Previous)));
  w.prev->sprite = "arrow_left";
  w.next = Ref<engine::UiButton>(ui::Button(scene, &canvas, "Next", {}, "", colors::kSlate,
                                            ui::Bind(sel, &PlayerSelection::Next)));
  w.next->sprite = "arrow_right";
  ui_elements.PrevBtn = Ref<engine::GameObject>(w.prev->gameObject());
  ui_elements.NextBtn = Ref<engine::GameObject>(w.next->gameObject());

  // Play, or buy with the price above the button.
  auto& play = ui::Button(scene, &canvas, "PlayLevel", {}, "PLAY", colors::kGreen,
                          ui::Bind(sel, &PlayerSelection::PlayLevel));
  play.sprite = "play";
  // A deep amber: the white label stays readable where gold would swallow it. Grey while the
  // balance does not cover the price (frontend::BuyHint).
  auto& buy = ui::Button(scene, &canvas, "Buy_btn_fun", {}, "BUY", {0.74f, 0.46f, 0.06f, 1}, {});
  buy.sprite = "coin";
  w.price_label = Ref<engine::UiText>(ui::Text(scene, &buy.gameObject(), "PriceLabel", {}, "PRICE",
                                               0.035f, colors::kMuted, engine::TextAlign::Left));
  w.price = Ref<engine::UiText>(ui::Text(scene, &buy.gameObject(), "Price_show", {}, "", 0.045f,
                                         colors::kGold, engine::TextAlign::Right));
  sel.Price_show = w.price;
  w.missing = Ref<engine::UiText>(ui::Text(scene, &canvas, "MissingCoins", {}, "", 0.03f,
                                           {1.f, 0.72f, 0.5f, 1}, engine::TextAlign::Right));
  auto& hint = controller.AddComponentWith<frontend::BuyHint>([&](frontend::BuyHint& h) {
    h.selection = Ref<PlayerSelection>(sel);
    h.buy = Ref<engine::UiButton>(buy);
    h.message = w.missing;
  });
  buy.onClick = [hint = Ref<frontend::BuyHint>(hint),
                 purchase = ui::Bind(sel, &PlayerSelection::Buy_btn_fun)] {
    if (frontend::BuyHint* h = hint.get()) h->Pressed();
    purchase();
  };
  w.play = Ref<engine::UiButton>(play);
  w.buy = Ref<engine::UiButton>(buy);
  ui_elements.PlayBtn = w.play;
  ui_elements.Buy = w.buy;

  // The loading panel covers everything while the next scene loads.
  auto& loading = ui::Panel(scene, &canvas, "LoadingScreen", {0, 0, 1, 1}, colors::kBackdrop,
                            ui::kLoadingOrder);
  w.loading_text = Ref<engine::UiText>(ui::Text(scene, &loading.gameObject(), "LoadingText", {},
                                                "LOADING", 0.07f, colors::kEmber,
                                                engine::TextAlign::Center, ui::kLoadingOrder));
  w.fill_bar = Ref<engine::UiSlider>(
      ui::Bar(scene, &loading.gameObject(), "FillBar", {}, ui::kLoadingOrder));
  ui_elements.FillBar = w.fill_bar;
  ui_elements.LoadingScreen = Ref<engine::GameObject>(loading.gameObject());

  AddFrontEndAds(scene, /*with_facade=*/false);
  AddMusic(scene);
  layout::AddLayoutPass(scene, [w](const Frame& f) { LayOutSelection(w, f); });
}

}  // namespace game
