#pragma once
// Layouts that follow the screen. A screen's builder makes its widgets once and registers a
// layout pass that places them for a Frame (the screen in pixels and its density); the pass
// runs when the scene is built and again in the first frame step after the screen changes size
// or density (a turned phone, a resized window) or the player's text size changes, so a rotation
// re-lays out at once, portrait with its own arrangement rather than a stretched landscape one.
//
// Sizes are worked out in pixels: `u` is the type and spacing unit (1 on a screen whose shorter
// side has 720 pixels, so a phone keeps its proportions in either orientation), `target()` the
// smallest touch target, 48 dp.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {
class Scene;
}

namespace game::layout {

// A rectangle in pixels, origin top left.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
  Box Inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  // A part given in fractions of this box.
  Box Part(float fx, float fy, float fw, float fh) const {
    return {x + fx * w, y + fy * h, fw * w, fh * h};
  }
  // A box of this size centred on (cx, cy).
  static Box Centred(float cx, float cy, float w, float h) {
    return {cx - w / 2, cy - h / 2, w, h};
  }
  bool Intersects(const Box& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
};

struct Frame {
  float w = 1920, h = 1080;  // pixels
  float dp = 1;              // pixels a density-independent pixel
  float text = 1;            // the player's text size over the type's (the painter applies it)
  bool portrait() const { return h > w; }
  float shorter() const { return w < h ? w : h; }
  float u() const { return shorter() / 720.f; }
  float target() const;  // the smallest touch target in pixels
  Box whole() const { return {0, 0, w, h}; }
  engine::Rect Fraction(const Box& b) const { return {b.x / w, b.y / h, b.w / w, b.h / h}; }
  float Type(float pixels) const { return pixels / h; }  // a UiText::fontSize
};

Frame FrameOf(const engine::Screen& screen);

// Places a widget at a pixel box; text sizes are pixel heights of the type.
void Put(const engine::Ref<engine::UiElement>& element, const Frame& f, const Box& box);
void Put(engine::UiElement* element, const Frame& f, const Box& box);
void PutText(engine::UiText* text, const Frame& f, const Box& box, float type_px);
// A button at least `target()` high and wide, centred on the box it is given.
Box AtLeastTarget(const Frame& f, Box box);

using Pass = std::function<void(const Frame&)>;

// The scene's layout passes, on an object of their own that stays active.
class ScreenLayout : public engine::Component {
 public:
  std::vector<Pass> passes;
  void OnUpdate() override;
  // Runs every pass for the screen as it is now.
  void ApplyNow();

 private:
  int width_ = 0, height_ = 0;
  float dpi_ = 0, text_ = 0;
};

// Adds a pass to the scene's layout (made on first use) and runs it at once, so the widgets
// are in place before anything draws.
void AddLayoutPass(engine::Scene& scene, Pass pass);

}  // namespace game::layout
