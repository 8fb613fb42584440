#pragma once
// Retained UI widgets. Each sits on a scene object and is drawn while the object is active in
// the hierarchy. Rectangles are fractions of the screen (0 .. 1, origin top left), so layouts
// follow the screen size; the window draws them with Dear ImGui, headless runs only hit-test.
// A widget is drawn at its own object's local scale, from its rectangle's left edge and middle
// (a bar scaled along x grows from the left); hit tests use the plain rectangle.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/interface_layers.h"
#include "engine/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class TextAlign { Left, Center, Right };

// The tag of a HUD panel a player reads during play (health, ammo, the clock, the kill count,
// vitals): window layout reports list them, so a check sees one under the banner or a control.
inline constexpr const char* kReadoutTag = "Readout";

class UiElement : public Component {
 public:
  Rect rect;                // fraction of the screen
  int order = 0;            // drawing order: higher draws on top; ties keep creation order
  Rect ScreenRect() const;  // pixels
  // Product of the canvas groups' alpha on this object and its parents.
  float EffectiveAlpha() const;
  // False when a canvas group on the way up is not interactable.
  bool GroupsInteractable() const;
  bool GroupsBlockRaycasts() const;
};

// A panel background; also what a full-screen dialog or loading screen is drawn with.
class UiPanel : public UiElement {
 public:
  Color color{0.05f, 0.07f, 0.1f, 0.85f};
};

class UiText : public UiElement {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 0.04f;  // fraction of the screen height
  TextAlign align = TextAlign::Center;
};

class UiImage : public UiElement {
 public:
  std::string sprite;  // name of a picture the window knows ("" for a plain fill)
  Color color = Color::White();
  float fillAmount = 1.f;  // 0 .. 1, filled from the left (a ring: round from the top)
  float rotation = 0;      // degrees clockwise about the middle (pictures only)
};

class UiSlider : public UiElement {
 public:
  float minValue = 0, maxValue = 1;
  float value() const { return value_; }
  void SetValue(float v);
  Color fillColor{0.95f, 0.65f, 0.15f, 1};
  bool showHandle = false;  // a knob at the value, for a slider the player drags

 private:
  float value_ = 0;
};

class UiButton : public UiElement {
 public:
  std::string label;  // text drawn on the button
  std::string sprite;
  bool interactable = true;
  Color color{0.18f, 0.22f, 0.3f, 0.95f};
  std::function<void()> onClick;
  // Advertising and consent screens take taps while they block the game's input.
  bool ignoresInputBlock = false;
  // Presses the button as a tap would. False when it is inactive, not interactable, in a group
  // that is not interactable, or has no operation bound.
  bool Click();
  bool CanBeClicked() const;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The retained widgets as an interface layer ("Widgets"): every widget that no UiLayer claims
// (engine/ui_layer.h). Finds what a tap at a screen pixel lands on.
class Ui : public InterfaceLayer {
 public:
  explicit Ui(Engine& engine) : engine_(engine) {}
  // Widgets of active objects, in drawing order (back to front).
  std::vector<UiElement*> DrawList() const;
  // The topmost widget under the point that takes or stops a press there: a button (even one
  // that cannot be clicked now), a panel or a picture. Texts and bars let presses through.
  UiElement* TopBlockingAt(Vec2 screen_px) const;
  // The layer a widget belongs to: the nearest UiLayer on its way up, or this one.
  InterfaceLayer* LayerOf(const UiElement& element) const;
  // The button under the point that would take the tap (nullptr if none, or if the topmost
  // widget there covers it or cannot be clicked); with `layer`, only a button of that layer.
  UiButton* ButtonAt(Vec2 screen_px, const InterfaceLayer* layer = nullptr) const;
  // Clicks the button of `layer` that lies under both points, if there is one.
  void ClickBetween(Vec2 press, Vec2 release, const InterfaceLayer& layer) const;

  std::string_view layerName() const override { return "Widgets"; }
  void TakeClick(Vec2 press, Vec2 release) override { ClickBetween(press, release, *this); }

 private:
  Engine& engine_;
};

}  // namespace engine
