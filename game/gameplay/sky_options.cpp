#include "game/gameplay/sky_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/frontend/widgets.h"
#include "kits/sky/sky_controller.h"
#include "presentation/main_menus.h"
#include "presentation/sky_ui_controller.h"
#include "presentation/slider_drag.h"
#include "presentation/weather_changer.h"

namespace game {

namespace {

namespace ui = frontend_ui;

// Above the HUD, below the result dialogs.
constexpr int kOrder = ui::kDialogOrder - 10;
// The in-game menu's own greys, so the panel reads as part of it; the weather in sky blue.
constexpr engine::Color kMenuGrey{0.13f, 0.13f, 0.16f, 0.92f};
constexpr engine::Color kSkyBlue{0.4f, 0.65f, 0.9f, 1};

std::string Clock(float hours) {
  float h = std::fmod(hours, 24.f);
  if (h < 0) h += 24.f;
  const int minutes = static_cast<int>(h * 60.f + 0.5f) % (24 * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// Shows the panel while the menu is up. On showing it the slider starts at the sky's hour, so
// opening the menu never moves the sun; a drag on the slider moves the day cycle along with
// the sky, so the chosen hour outlives the menu.
class SkyOptionsFollower : public engine::Component {
 public:
  engine::Ref<MainMenus> menu;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::UiSlider> slider;
  engine::Ref<SliderDrag> drag;
  engine::Ref<sky::SkyController> sky;
  engine::Ref<Weather_changer> cycle;
  engine::Ref<engine::UiText> clock;
  engine::Ref<engine::UiText> weather;

  void OnUpdate() override {
    engine::GameObject* p = panel.get();
    if (!p) return;
    const bool shown = menu && menu->enabled() && menu->IsActiveAndEnabled();
    sky::SkyController* s = sky.get();
    if (!s) s = engine().FindObjectOfType<sky::SkyController>();
    if (shown && !p->activeSelf() && s && slider) {
      float h = std::fmod(s->hour(), 24.f);
      slider->SetValue(h < 0 ? h + 24.f : h);
    }
    if (shown != p->activeSelf()) p->SetActive(shown);
    if (!shown) return;
    if (drag && drag->changed() && cycle && slider) cycle->Timess = slider->value();
    if (clock && slider) clock->text = Clock(slider->value());
    if (weather && s) weather->text = sky::WeatherName(s->weather());
  }
};

}  // namespace

void BuildSkyOptions(engine::Scene& scene, MainMenus& menu, sky::SkyController* sky,
                     Weather_changer* cycle) {
  engine::GameObject& root = scene.CreateObject("SkyOptions");
  auto& panel = ui::Panel(scene, &root, "SkyOptionsPanel", {0.178f, 0.765f, 0.644f, 0.19f},
                          kMenuGrey, kOrder);
  engine::GameObject& p = panel.gameObject();

  // Type and bars keep their size in pixels on an upright screen, where the height is the long
  // side (the menu above sizes by the width there).
  const engine::Screen& screen = scene.engine().screen();
  const float k = static_cast<float>(std::min(screen.width, screen.height)) /
                  static_cast<float>(std::max(screen.height, 1));
  const float type = 0.032f * k, bar_h = 0.036f * k;
  const auto row = [&](float top) { return top + (0.07f - bar_h) / 2; };

  ui::Text(scene, &p, "SkyTimeLabel", {0.195f, 0.78f, 0.18f, 0.07f}, "Time of day", type,
           ui::colors::kText, engine::TextAlign::Left, kOrder + 1);
  auto& slider = ui::Bar(scene, &p, "slider", {0.385f, row(0.78f), 0.3f, bar_h}, kOrder + 1);
  slider.minValue = 0;
  slider.maxValue = 24;
  slider.showHandle = true;
  auto& clock = ui::Text(scene, &p, "SkyClock", {0.7f, 0.78f, 0.11f, 0.07f}, "", type,
                         ui::colors::kGold, engine::TextAlign::Right, kOrder + 1);

  ui::Text(scene, &p, "SkyWeatherLabel", {0.195f, 0.86f, 0.18f, 0.07f}, "Weather", type,
           ui::colors::kText, engine::TextAlign::Left, kOrder + 1);
  const engine::Rect bar_rect{0.385f, row(0.86f), 0.3f, bar_h};
  ui::Image(scene, &p, "transitionBarTrack", bar_rect, "", ui::colors::kTrack, kOrder + 1);
  auto& bar = ui::Image(scene, &p, "transitionBar", bar_rect, "", kSkyBlue, kOrder + 2);
  auto& weather = ui::Text(scene, &p, "SkyWeather", {0.7f, 0.86f, 0.11f, 0.07f}, "", type,
                           ui::colors::kGold, engine::TextAlign::Right, kOrder + 1);

  auto& drag = p.AddComponentWith<SliderDrag>(
      [&](SliderDrag& d) { d.slider = engine::Ref<engine::UiSlider>(slider); });
  p.AddComponentWith<SkyUIController>([&](SkyUIController& c) {
    c.skyController = engine::Ref<sky::SkyController>(sky);
    c.slider = engine::Ref<engine::UiSlider>(slider);
    c.transitionBar = engine::Ref<engine::UiImage>(bar);
  });
  root.AddComponentWith<SkyOptionsFollower>([&](SkyOptionsFollower& f) {
    f.menu = engine::Ref<MainMenus>(menu);
    f.panel = engine::Ref<engine::GameObject>(p);
    f.slider = engine::Ref<engine::UiSlider>(slider);
    f.drag = engine::Ref<SliderDrag>(drag);
    f.sky = engine::Ref<sky::SkyController>(sky);
    f.cycle = engine::Ref<Weather_changer>(cycle);
    f.clock = engine::Ref<engine::UiText>(clock);
    f.weather = engine::Ref<engine::UiText>(weather);
  });
  p.SetActive(false);
}

}  // namespace game
