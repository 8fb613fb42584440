/*
 * Builds a dialog as one centred column whose box grows with its content. The constructor makes
 * the panels and the title, and the adding calls append entries that the column shows in that
 * order. Widgets are created without a place; LayOut gives them one, first summing the entries'
 * heights to size the box, then walking the same entries to position them. Finish comes last,
 * because it copies the builder and the copy is what gets laid out from then on.
 */
#include "game/frontend/column_dialog.h"

#include <algorithm>
#include <memory>

#include "engine/scene.h"
#include "engine/ui_layer.h"
#include "game/frontend/widgets.h"

namespace game::frontend_ui {

namespace {

using layout::Box;
using layout::Frame;

// Sizes at a unit of 1 (a 720-pixel short side).
constexpr float kPad = 26;
constexpr float kTitle = 64;        // the title's row
constexpr float kTitleType = 40;    // and its type
constexpr float kButton = 60;       // a button's height before the 48 dp floor
constexpr float kGap = 14;          // between entries
constexpr float kLineSpace = 1.3f;  // a text line's height over its type

}  // namespace

ColumnDialog::ColumnDialog(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& name, const std::string& title,
                           engine::Color title_color, int order, bool opaque_frame)
    : scene_(scene), order_(order) {
  auto& dim = Panel(scene, parent, name, {0, 0, 1, 1}, colors::kDim, order);
  root_ = &dim.gameObject();
  // While it is up it holds the pointer, as every dialog does.
  root_->AddComponent<engine::UiLayer>();
  engine::Color face = colors::kPanel;
  // Affects only the inner face; the edge panel behind it keeps its own colour.
  if (opaque_frame) face.a = 1;
  auto& frame = Panel(scene, root_, name + "Frame", {}, colors::kPanelEdge, order + 1);
  frame_ = engine::Ref<engine::UiPanel>(frame);
  auto& box = Panel(scene, &frame.gameObject(), name + "Box", {}, face, order + 1);
  box_ = &box.gameObject();
  title_ = engine::Ref<engine::UiText>(Text(scene, root_, name + "Title", {}, title, 0.05f,
                                            title_color, engine::TextAlign::Center, order + 2));
}

// The 0.03 type size is a placeholder that LayOut replaces with type_px times the unit. The text
// isn't measured, so `lines` must state how many lines to reserve: type 20 over 2 lines takes 20 *
// 1.3 * 2 = 52 pixels at unit 1 and text scale 1. A `parent` changes where the text hangs in the
// scene, not its place in the column.
engine::UiText& ColumnDialog::Line(const std::string& name, const std::string& text, float type_px,
                                   engine::Color color, float lines, engine::GameObject* parent) {
  auto& t = Text(scene_, parent ? parent : root_, name, {}, text, 0.03f, color,
                 engine::TextAlign::Center, contentOrder());
  Entry e{Entry::Kind::Line, engine::Ref<engine::UiElement>(t), {}, type_px, lines, 0, {}, {}};
  entries_.push_back(std::move(e));
  return t;
}

engine::UiButton& ColumnDialog::Button(const std::string& name, const std::string& label,
                                       engine::Color color, std::function<void()> on_click,
                                       engine::GameObject* parent) {
  auto& b = frontend_ui::Button(scene_, parent ? parent : root_, name, {}, label, color,
                                std::move(on_click), contentOrder());
  Adopt(b);
  return b;
}

// Records a reference to a button that already exists and leaves its parent, label and order as
// they are.
void ColumnDialog::Adopt(engine::UiButton& button) {
  entries_.push_back(
      {Entry::Kind::Button, engine::Ref<engine::UiElement>(button), {}, 0, 1, 0, {}, {}});
}

void ColumnDialog::ButtonPair(engine::UiButton& left, engine::UiButton& right) {
  // The two were added as buttons of their own: they share one row instead.
  auto is = [](const Entry& e, engine::UiButton& b) {
    return e.kind == Entry::Kind::Button && e.a.get() == &b;
  };
  // The pair is appended at the end, not where the buttons stood: entries A, left, right, B become
  // A, B, pair. Call it before adding what should come below.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return is(e, left) || is(e, right); }),
                 entries_.end());
  entries_.push_back({Entry::Kind::Pair,
                      engine::Ref<engine::UiElement>(left),
                      engine::Ref<engine::UiElement>(right),
                      0,
                      1,
                      0,
                      {},
                      {}});
}

// `height_px` is in pixels at unit 1, and `place` runs on every layout with the row's current box.
// With `shown_by`, the row takes up space only while that object is active.
void ColumnDialog::Row(float height_px,
                       std::function<void(const layout::Frame&, const layout::Box&)> place,
                       engine::GameObject* shown_by) {
  Entry e{Entry::Kind::Row, {}, {}, 0, 1, height_px, std::move(place), {}, false};
  if (shown_by) {
    e.shown_by = engine::Ref<engine::GameObject>(*shown_by);
    // Kept apart from the reference so that a row whose `shown_by` has become empty counts as
    // hidden, not as unconditional.
    e.conditional = true;
  }
  entries_.push_back(std::move(e));
}

std::function<void()> ColumnDialog::Finish(engine::Scene& scene) {
  // The pass keeps its own copy: the builder's object does not outlive the scene's build.
  auto self = std::make_shared<ColumnDialog>(*this);
  layout::AddLayoutPass(scene, [self](const Frame& f) { self->LayOut(f); });
  // The returned function lays the dialog out at once for the current screen, which is needed
  // after a `shown_by` object is switched, as the column then changes height. It holds a plain
  // engine pointer and must not be called after the engine is gone.
  return [self, eng = &scene.engine()] { self->LayOut(layout::FrameOf(eng->screen())); };
}

void ColumnDialog::LayOut(const Frame& f) const {
  const float u = f.u();
  // The floor keeps buttons large enough to tap where the scaled height would fall below the touch
  // target.
  const float button_h = std::max(kButton * u, f.target());
  auto height_of = [&](const Entry& e) {
    switch (e.kind) {
      case Entry::Kind::Line:
        // Larger type takes taller lines: the dialog grows rather than squeezing its text.
        return e.type_px * u * kLineSpace * e.lines * f.text;
      case Entry::Kind::Button:
      case Entry::Kind::Pair:
        return button_h;
      case Entry::Kind::Row:
        return e.height_px * u;
    }
    return 0.f;
  };
  // Used by both walks over the entries; if they disagreed, the box would no longer fit what is
  // placed in it.
  auto taken = [](const Entry& e) {
    return !e.conditional || (e.shown_by && e.shown_by->activeSelf());
  };
  float content = 0;
  // The last entry adds a gap too. At unit 1 and text scale 1, a 20-pixel line and a 60-pixel
  // button take 26 + 14 + 60 + 14 = 114, and the box is 26 + 64 + 14 + 114 + 26 = 244 high.
  for (const Entry& e : entries_)
    if (taken(e)) content += height_of(e) + kGap * u;
  // In landscape the width is 42% of the screen within limits: 1280 wide at unit 1 gives about
  // 538.
  const float box_w = f.portrait() ? f.w * 0.88f : std::clamp(f.w * 0.42f, 460 * u, 640 * u);
  const float box_h = std::min(kPad * u + kTitle * u + kGap * u + content + kPad * u, f.h * 0.94f);
  const Box box = Box::Centred(f.w / 2, f.h / 2, std::min(box_w, f.w * 0.96f), box_h);
  const float edge = std::max(2.f, 3 * u);
  // A negative inset enlarges the box, so the frame shows as a thin rim around the face, at least
  // 2 pixels wide.
  layout::Put(frame_.get(), f, box.Inset(-edge, -edge));
  if (auto* face = box_->GetComponent<engine::UiPanel>()) layout::Put(face, f, box);
  layout::PutText(title_.get(), f, {box.x, box.y + kPad * u, box.w, kTitle * u}, kTitleType * u);

  // Buttons take most of the box's width, pairs split it.
  const float inner_w = box.w - 2 * kPad * u;
  // For a box 538 wide the inner width is 486, and a single button gets 62% of the box, about 333.
  const float column_w = std::min(inner_w, std::max(box.w * 0.62f, 300 * u));
  // Must skip the same padding, title and gap that box_h counted.
  float y = box.y + kPad * u + kTitle * u + kGap * u;
  for (const Entry& e : entries_) {
    if (!taken(e)) continue;
    const float h = height_of(e);
    switch (e.kind) {
      case Entry::Kind::Line:
        // Entries hold plain UI elements, so the text type has to be recovered. If that fails
        // nothing is placed, but the line's height is still used up.
        if (auto* text = dynamic_cast<engine::UiText*>(e.a.get()))
          layout::PutText(text, f, {box.x + kPad * u, y, inner_w, h}, e.type_px * u);
        break;
      case Entry::Kind::Button:
        layout::Put(e.a, f, Box::Centred(box.cx(), y + h / 2, column_w, h));
        break;
      case Entry::Kind::Pair: {
        const float w = (inner_w - kGap * u) / 2;
        layout::Put(e.a, f, {box.x + kPad * u, y, w, h});
        layout::Put(e.b, f, {box.x + kPad * u + w + kGap * u, y, w, h});
        break;
      }
      case Entry::Kind::Row:
        // A row without a callback is left as blank space.
        if (e.place) e.place(f, {box.x + kPad * u, y, inner_w, h});
        break;
    }
    y += h + kGap * u;
  }
}

}  // namespace game::frontend_ui
