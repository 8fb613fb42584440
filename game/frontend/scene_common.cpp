#include "game/frontend/scene_common.h"

#include <cmath>

#include "ads/ad_config.h"
#include "ads/ad_scene_objects.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "frontend/music.h"
#include "frontend/soudddss.h"
#include "game/frontend/content.h"
#include "game/frontend/widgets.h"

namespace game {

namespace ui = frontend_ui;

namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;
}  // namespace

engine::GameObject& AddFrontEndCamera(engine::Scene& scene, engine::Vec3 position,
                                      engine::Vec3 euler, engine::GameObject* parent) {
  auto& cam = scene.CreateObject("Main Camera", parent);
  cam.transform().SetLocalPosition(position);
  cam.transform().SetLocalRotation(engine::FromEuler(euler.x, euler.y, euler.z));
  auto& camera = cam.AddComponent<engine::Camera>();
  // Upright, the layout sits in a band across the middle; the view widens so that the band shows
  // what a landscape screen shows, and the stage stays where the layout expects it.
  const float band = frontend_ui::LayoutBand(scene.engine().screen()).h;
  if (band < 1) {
    const float half = camera.fieldOfView * 0.5f * kDegToRad;
    camera.fieldOfView = 2 * std::atan(std::tan(half) / band) / kDegToRad;
  }
  return cam;
}

void AddFrontEndAds(engine::Scene& scene, bool with_facade) {
  const AdConfig config = LoadAdConfig(engine::Engine::Get().assets());
  AddAdController(scene, config);
  // The facade's reward button joins the screen's layout band on tall screens.
  if (with_facade) ui::FitToScreen(AddAdsFacade(scene, config), scene.engine().screen());
}

void AddMusic(engine::Scene& scene) {
  const MusicContent c = ReadMusicContent();
  auto& object = scene.CreateObject("Music");
  object.AddComponent<Music>();  // first: a copy removes itself before its source plays
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = c.Clip;
  source.bus = platform::AudioBus::Music;
  source.volume = c.Volume;
  source.loop = true;
  source.playOnEnable = true;
}

soudddss& AddSoundToggle(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
  const MusicContent c = ReadMusicContent();
  auto& toggle = scene.CreateObject("SoundToggle", parent);
  auto& button = ui::Button(scene, &toggle, "PasueMusic", rect, "", ui::colors::kSlate, {});
  button.sprite = c.musicOnSprite;
  auto& component = toggle.AddComponentWith<soudddss>([&](soudddss& s) {
    s.musictoggleButton = engine::Ref<engine::UiButton>(button);
    s.musicOnSprite = c.musicOnSprite;
    s.musicOffSprite = c.musicOffSprite;
  });
  button.onClick = ui::Bind(component, &soudddss::PasueMusic);
  return component;
}

engine::UiText& AddCoinBox(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& text_name, engine::Rect rect) {
  auto& box = ui::Panel(scene, parent, text_name + "Box", rect, ui::colors::kPanel);
  const float icon = rect.h * 0.8f;
  ui::Image(scene, &box.gameObject(), "CoinIcon",
            {rect.x + rect.h * 0.1f, rect.y + rect.h * 0.1f, icon * 9.f / 16.f, icon}, "coin",
            ui::colors::kGold);
  return ui::Text(scene, &box.gameObject(), text_name,
                  {rect.x + rect.h * 0.7f, rect.y, rect.w - rect.h * 0.8f, rect.h}, "0",
                  rect.h * 0.6f, ui::colors::kGold, engine::TextAlign::Left);
}

}  // namespace game
