#pragma once
// A dialog as the game draws every one: the screen dimmed, a framed box in the middle with a
// title, then a column of lines and buttons, sized from the screen's type unit and never with
// a button under 48 dp. Landscape boxes keep a comfortable width in the middle; upright ones
// take most of the width. Nothing leaves a gap: each entry follows the one above.
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/frontend/screen_layout.h"

namespace engine {
class Scene;
}

namespace game::frontend_ui {

class ColumnDialog {
 public:
  // The dim (named `name`, which carries the dialog's objects), its frame and box, and the
  // title; `order` is the dim's drawing order, the rest draw above it.
  ColumnDialog(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
               const std::string& title, engine::Color title_color, int order,
               bool opaque_frame = false);

  engine::GameObject& root() const { return *root_; }
  engine::GameObject& box() const { return *box_; }
  int contentOrder() const { return order_ + 2; }

  // A line of text, `lines` lines of type `type_px` (scaled by the unit) high.
  engine::UiText& Line(const std::string& name, const std::string& text, float type_px,
                       engine::Color color, float lines = 1, engine::GameObject* parent = nullptr);
  engine::UiButton& Button(const std::string& name, const std::string& label, engine::Color color,
                           std::function<void()> on_click, engine::GameObject* parent = nullptr);
  // Two buttons side by side in one row.
  void ButtonPair(engine::UiButton& left, engine::UiButton& right);
  // A row of height `height_px` (scaled) that `place` fills, given the row's box. With `shown_by`
  // the row takes its place only while that object is active (see Relayout).
  void Row(float height_px, std::function<void(const layout::Frame&, const layout::Box&)> place,
           engine::GameObject* shown_by = nullptr);
  // An entry already made elsewhere: it takes the next row like a button.
  void Adopt(engine::UiButton& button);

  // Adds the dialog's layout pass to the scene. Call once, after the entries. The function it
  // returns lays the dialog out again at once, for when a row was shown or hidden.
  std::function<void()> Finish(engine::Scene& scene);

 private:
  struct Entry {
    enum class Kind { Line, Button, Pair, Row } kind;
    engine::Ref<engine::UiElement> a, b;
    float type_px = 0, lines = 1, height_px = 0;
    std::function<void(const layout::Frame&, const layout::Box&)> place;
    engine::Ref<engine::GameObject> shown_by;
    bool conditional = false;
  };
  void LayOut(const layout::Frame& f) const;

  engine::Scene& scene_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* box_ = nullptr;
  engine::Ref<engine::UiPanel> frame_;
  engine::Ref<engine::UiText> title_;
  int order_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace game::frontend_ui
