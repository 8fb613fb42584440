#include "game/frontend/scene_common.h"

#include <algorithm>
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

engine::GameObject& AddFrontEndCamera(engine::Scene& scene, engine::Vec3 position,
                                      engine::Vec3 euler, engine::GameObject* parent) {
  auto& cam = scene.CreateObject("Main Camera", parent);
  cam.transform().SetLocalPosition(position);
  cam.transform().SetLocalRotation(engine::FromEuler(euler.x, euler.y, euler.z));
  cam.AddComponent<engine::Camera>();
  return cam;
}

RewardOffer AddFrontEndAds(engine::Scene& scene, bool with_facade) {
  const AdConfig config = LoadAdConfig(engine::Engine::Get().assets());
  AddAdController(scene, config);
  RewardOffer offer;
  if (!with_facade) return offer;
  engine::GameObject& facade = AddAdsFacade(scene, config);
  for (engine::GameObject* o : facade.children()) {
    if (auto* b = o->GetComponent<engine::UiButton>())
      offer.button = engine::Ref<engine::UiButton>(*b);
    for (engine::GameObject* c : o->children())
      if (auto* t = c->GetComponent<engine::UiText>()) offer.line = engine::Ref<engine::UiText>(*t);
  }
  return offer;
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

soudddss& AddSoundToggle(engine::Scene& scene, engine::GameObject* parent) {
  const MusicContent c = ReadMusicContent();
  auto& toggle = scene.CreateObject("SoundToggle", parent);
  auto& button = ui::Button(scene, &toggle, "PasueMusic", {}, "", ui::colors::kSlate, {});
  button.sprite = c.musicOnSprite;
  auto& component = toggle.AddComponentWith<soudddss>([&](soudddss& s) {
    s.musictoggleButton = engine::Ref<engine::UiButton>(button);
    s.musicOnSprite = c.musicOnSprite;
    s.musicOffSprite = c.musicOffSprite;
  });
  button.onClick = ui::Bind(component, &soudddss::PasueMusic);
  return component;
}

CoinBox AddCoinBox(engine::Scene& scene, engine::GameObject* parent, const std::string& text_name) {
  CoinBox c;
  auto& box = ui::Panel(scene, parent, text_name + "Box", {}, ui::colors::kPanel);
  c.box = engine::Ref<engine::UiPanel>(box);
  c.icon = engine::Ref<engine::UiImage>(
      ui::Image(scene, &box.gameObject(), "CoinIcon", {}, "coin", ui::colors::kGold));
  c.text = engine::Ref<engine::UiText>(ui::Text(scene, &box.gameObject(), text_name, {}, "0", 0.04f,
                                                ui::colors::kGold, engine::TextAlign::Left));
  return c;
}

void PlaceCoinBox(const CoinBox& coins, const layout::Frame& f, const layout::Box& b) {
  layout::Put(coins.box.get(), f, b);
  const float icon = b.h * 0.7f;
  layout::Put(coins.icon.get(), f, {b.x + b.h * 0.16f, b.cy() - icon / 2, icon, icon});
  layout::PutText(coins.text.get(), f, {b.x + b.h * 0.85f, b.y, b.w - b.h * 0.95f, b.h},
                  b.h * 0.55f);
}

float PlaceTopBar(const layout::Frame& f, engine::UiElement* bar, engine::UiElement* edge,
                  engine::UiElement* back, engine::UiText* title, const CoinBox& coins) {
  const float u = f.u(), m = 16 * u;
  const float row = std::max(60 * u, f.target());
  const float coin_w = 220 * u;
  layout::Put(back, f, {m, m, 160 * u, row});
  PlaceCoinBox(coins, f, {f.w - m - coin_w, m, coin_w, row});
  float bottom = m + row + m;
  if (f.portrait()) {
    layout::PutText(title, f, {m, bottom, f.w - 2 * m, 56 * u}, 44 * u);
    bottom += 56 * u + m;
  } else {
    const float left = m + 160 * u + m, right = f.w - m - coin_w - m;
    layout::PutText(title, f, {left, m, right - left, row}, 44 * u);
  }
  layout::Put(bar, f, {0, 0, f.w, bottom});
  layout::Put(edge, f, {0, bottom, f.w, std::max(2.f, 4 * u)});
  return bottom + 4 * u;
}

}  // namespace game
