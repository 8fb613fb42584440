#pragma once
// The survivor HUD's building blocks. Widgets are placed in pixels of the screen as it is now
// (HudMetrics) and turned into the fractions the engine keeps, every frame, so the HUD follows
// any screen size and orientation; text is sized in pixels too, so a tall screen does not blow
// it up.
//
// HUD units: one unit is a hundredth of the screen's shorter side (7.2 px at 1280x720 and at
// 720x1280), what keeps a thumb-sized slot thumb-sized on both.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace survival::hud {

// The HUD's palette: warm wood and embers over the wild.
namespace colors {
inline constexpr engine::Color kFrame{0.1f, 0.08f, 0.07f, 1};
inline constexpr engine::Color kCell{0.2f, 0.17f, 0.14f, 0.92f};
inline constexpr engine::Color kCellHot{0.55f, 0.38f, 0.16f, 0.95f};
inline constexpr engine::Color kCellEmpty{0.15f, 0.13f, 0.11f, 1};
inline constexpr engine::Color kButton{0.24f, 0.2f, 0.16f, 0.96f};
inline constexpr engine::Color kAccent{0.85f, 0.5f, 0.16f, 1};
inline constexpr engine::Color kGood{0.3f, 0.7f, 0.35f, 1};
inline constexpr engine::Color kBad{0.85f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kText{0.97f, 0.94f, 0.88f, 1};
inline constexpr engine::Color kMuted{0.72f, 0.67f, 0.6f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
}  // namespace colors

// Drawing orders: the play HUD over the mission's own, the windows over both, below the
// tutorial (60) and the result dialogs (100).
inline constexpr int kPlayOrder = 20;
inline constexpr int kWindowOrder = 40;

struct HudMetrics {
  float w = 1, h = 1;  // pixels
  float u = 1;         // one HUD unit in pixels
  bool portrait = false;
  static HudMetrics Of(const engine::Screen& screen);
};

// Pixels to the engine's fractions of the screen.
void Place(engine::UiElement& e, const HudMetrics& m, engine::Rect px);
void SetFont(engine::UiText& t, const HudMetrics& m, float px);
// A rectangle `size` wide and high centred on `centre`.
engine::Rect Around(engine::Vec2 centre, engine::Vec2 size);

// Widgets under `parent` (rectangles are set by the views each frame).
engine::UiPanel& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       engine::Color color, int order);
engine::UiText& Text(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                     engine::Color color, int order,
                     engine::TextAlign align = engine::TextAlign::Center);
engine::UiImage& Image(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       engine::Color color, int order);
engine::UiButton& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                         const std::string& label, engine::Color color,
                         std::function<void()> onClick, int order);
engine::UiSlider& Bar(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                      engine::Color fill, int order);

// The colour a cell of this category wears.
engine::Color CategoryColor(const std::string& category);

}  // namespace survival::hud
