#pragma once
// Building blocks of the front-end screens: panels, texts, images, bars and buttons in the
// game's colours (placed by screen-fraction rectangles, which a screen's layout pass sets for
// the screen's shape: game/frontend/screen_layout.h). A button's object is named after the
// operation it is bound to; Bind() ties a button to an operation of a scene component without
// letting the button outlive the component.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace game::frontend_ui {

// The palette of the menus: embers on a dark forest night.
namespace colors {
inline constexpr engine::Color kBackdrop{0.06f, 0.05f, 0.05f, 1};
inline constexpr engine::Color kPanel{0.11f, 0.09f, 0.08f, 0.92f};
inline constexpr engine::Color kPanelEdge{0.35f, 0.2f, 0.1f, 0.95f};
inline constexpr engine::Color kDim{0, 0, 0, 0.72f};
inline constexpr engine::Color kEmber{0.95f, 0.5f, 0.12f, 1};
inline constexpr engine::Color kGold{0.98f, 0.78f, 0.22f, 1};
inline constexpr engine::Color kGreen{0.22f, 0.62f, 0.3f, 1};
inline constexpr engine::Color kRed{0.72f, 0.2f, 0.16f, 1};
inline constexpr engine::Color kSlate{0.2f, 0.24f, 0.3f, 0.96f};
inline constexpr engine::Color kText{0.96f, 0.93f, 0.88f, 1};
inline constexpr engine::Color kMuted{0.7f, 0.66f, 0.6f, 1};
inline constexpr engine::Color kTrack{0.05f, 0.05f, 0.06f, 0.9f};
}  // namespace colors

// Drawing orders: screens at 0, their dialogs above, loading panels above everything of the
// screen (the ad layers sit higher still).
inline constexpr int kScreenOrder = 0;
inline constexpr int kDialogOrder = 100;
inline constexpr int kLoadingOrder = 200;

engine::UiPanel& Panel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::Rect rect, engine::Color color, int order = kScreenOrder);
engine::UiText& Text(engine::Scene& scene, engine::GameObject* parent, std::string name,
                     engine::Rect rect, std::string text, float size,
                     engine::Color color = colors::kText,
                     engine::TextAlign align = engine::TextAlign::Center, int order = kScreenOrder);
engine::UiImage& Image(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::Rect rect, std::string sprite, engine::Color color,
                       int order = kScreenOrder);
engine::UiSlider& Bar(engine::Scene& scene, engine::GameObject* parent, std::string name,
                      engine::Rect rect, int order = kScreenOrder);
engine::UiButton& Button(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::Rect rect, std::string label, engine::Color color,
                         std::function<void()> onClick, int order = kScreenOrder);

// An operation of `component` for a button; does nothing once the component is gone.
template <class T, class... Args>
std::function<void()> Bind(T& component, void (T::*operation)(Args...), Args... args) {
  return [target = engine::Ref<T>(component), operation, args...] {
    if (T* t = target.get()) (t->*operation)(args...);
  };
}

// Shows or hides an object, for the scene's own wiring (help panel, dialogues).
std::function<void()> SetActiveAction(engine::GameObject& object, bool on);

}  // namespace game::frontend_ui
