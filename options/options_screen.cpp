#include "options/options_screen.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/process_state.h"
#include "engine/screen_metrics.h"
#include "kits/touch/pointer.h"
#include "options/focus_actions.h"

namespace options {

namespace {

using engine::Color;
using engine::Rect;

constexpr Color kTab{0.2f, 0.24f, 0.3f, 0.96f};
constexpr Color kTabShown{0.95f, 0.5f, 0.12f, 1};
constexpr Color kFocusRing{0.98f, 0.78f, 0.22f, 0.9f};
constexpr Color kRowIdle{0.14f, 0.12f, 0.11f, 0.6f};
constexpr Color kRowFocused{0.3f, 0.2f, 0.1f, 0.95f};
constexpr Color kMark{0.96f, 0.93f, 0.88f, 0.85f};
constexpr Color kMarkSelected{0.98f, 0.78f, 0.22f, 1};

// The stick counts as pushed beyond this.
constexpr float kStickPush = 0.55f;
// A held direction steps again after this long, then at this rate (real seconds: the game may
// be paused under the dialog).
constexpr float kRepeatAfter = 0.4f;
constexpr float kRepeatEvery = 0.12f;

constexpr std::string_view kRestoreHook = "options.restore-actions";

bool IsLayoutSection(const OptionsModel& m) {
  return m.shown().id == "TouchLayout";
}

}  // namespace

std::vector<OptionsScreen::HeldBack>& OptionsScreen::Waiting() {
  static std::vector<HeldBack> waiting;
  return waiting;
}

namespace {
const engine::ProcessReset kForget("options::HeldBackActions",
                                   [] { OptionsScreen::Waiting().clear(); });
}  // namespace

void OptionsScreen::OnEnable() {
  focus_actions::Declare(engine().input().actions());
  model_ = std::make_unique<OptionsModel>(engine());
  first_row_ = 0;
  laid_width_ = laid_height_ = 0;
  // A direction held when the dialog opens (the press that opened it) does not step at once.
  const engine::Input& in = engine().input();
  const engine::Vec2 stick = in.move();
  const bool held[4] = {in.Held(focus_actions::kUp) || stick.y > kStickPush,
                        in.Held(focus_actions::kDown) || stick.y < -kStickPush,
                        in.Held(focus_actions::kLeft) || stick.x < -kStickPush,
                        in.Held(focus_actions::kRight) || stick.x > kStickPush};
  for (int i = 0; i < 4; ++i) {
    was_held_[i] = held[i];
    held_for_[i] = 0;
  }
  HoldBackActions();
  touch::Touchscreen::TakePinch();  // a pinch made before the dialog opened is not for it
  Layout();
  Refresh();
}

void OptionsScreen::OnDisable() {
  if (model_) model_->EndDrag();
  dragging_ = false;
  model_.reset();
  if (held_back_.empty()) return;
  // The actions come back once none of their keys is down, so the key that closed the dialog
  // (Escape is also Pause) does not press them on its way up. Until then they wait here, where
  // a dialog opened again in the meantime finds them.
  Waiting() = std::move(held_back_);
  held_back_.clear();
  engine::Engine* eng = &engine();
  eng->AddFrameHook(std::string(kRestoreHook), [eng] {
    engine::Input& input = eng->input();
    for (const HeldBack& h : Waiting())
      for (const engine::Binding& b : h.bindings)
        if (input.GetKey(b.control)) return;
    for (const HeldBack& h : Waiting()) {
      if (h.rebound)
        input.actions().Rebind(h.action, h.bindings);
      else
        input.actions().ResetBindings(h.action);
    }
    Waiting().clear();
    eng->RemoveFrameHook(std::string(kRestoreHook));
  });
}

void OptionsScreen::HoldBackActions() {
  engine::InputActions& actions = engine().input().actions();
  // A dialog opened again before the last one's actions came back: they are still held back,
  // with what they were bound to before.
  engine().RemoveFrameHook(std::string(kRestoreHook));
  held_back_ = std::move(Waiting());
  Waiting().clear();
  std::set<std::string> names{std::string(engine::actions::kPause)};
  for (std::string_view focus :
       {focus_actions::kUp, focus_actions::kDown, focus_actions::kLeft, focus_actions::kRight,
        focus_actions::kAccept, focus_actions::kCancel})
    for (const engine::Binding& b : actions.BindingsOf(focus))
      for (const std::string& a : actions.ActionsBoundTo(b.control))
        if (!focus_actions::IsFocusAction(a) && actions.KindOf(a) == engine::ActionKind::Button)
          names.insert(a);
  for (const std::string& a : names) {
    if (std::any_of(held_back_.begin(), held_back_.end(),
                    [&](const HeldBack& h) { return h.action == a; }))
      continue;
    HeldBack h{a, actions.BindingsOf(a), actions.IsRebound(a)};
    if (!actions.Rebind(a, {})) continue;
    held_back_.push_back(std::move(h));
  }
}

void OptionsScreen::Close() {
  gameObject().SetActive(false);
  if (onClose) onClose();
}

int OptionsScreen::VisibleRows() const {
  return std::min(visible_rows_, static_cast<int>(slots.size()));
}

Rect OptionsScreen::PreviewRect() const {
  const engine::Screen& s = engine().screen();
  if (s.height > s.width) return {0.39f, 0.565f, 0.22f, 0.22f};
  return {0.6f, 0.205f, 0.32f, 0.32f};
}

void OptionsScreen::Layout() {
  const engine::Screen& s = engine().screen();
  laid_width_ = s.width;
  laid_height_ = s.height;
  laid_section_ = model_ ? model_->section() : -1;
  const bool portrait = s.height > s.width;
  const bool layout = model_ && IsLayoutSection(*model_);
  const float target =
      engine::MinTouchTargetPixels(s) / std::max(static_cast<float>(s.height), 1.f);
  // The frame leaves the bottom strip free, where the menus keep their banner.
  if (frame)
    frame->rect = portrait ? Rect{0.03f, 0.03f, 0.94f, 0.88f} : Rect{0.05f, 0.03f, 0.9f, 0.87f};
  if (title) {
    title->rect = portrait ? Rect{0.03f, 0.04f, 0.94f, 0.05f} : Rect{0.05f, 0.035f, 0.9f, 0.075f};
    title->fontSize = portrait ? 0.032f : 0.055f;
  }
  for (size_t i = 0; i < tabs.size(); ++i) {
    const float fi = static_cast<float>(i);
    if (portrait) {
      const bool second = i >= 3;
      const float x = second ? 0.05f + 0.1525f + (fi - 3) * 0.305f : 0.05f + fi * 0.305f;
      tabs[i]->rect = {x, second ? 0.145f : 0.097f, 0.29f, 0.042f};
    } else {
      tabs[i]->rect = {0.07f + fi * 0.173f, 0.12f, 0.163f, std::max(0.07f, target)};
    }
  }
  // Rows are never lower than a touch target, and as many show as fit above the buttons (the
  // touch layout's rows leave room for its preview upright).
  const float top = portrait ? 0.205f : 0.205f;
  const float h = std::max(portrait ? 0.052f : 0.066f, target);
  const float step = h * (portrait ? 1.12f : 1.17f);
  const float bottom = portrait ? (layout ? 0.555f : 0.8f) : 0.76f;
  visible_rows_ = std::max(1, static_cast<int>((bottom - top + (step - h)) / step));
  for (size_t i = 0; i < slots.size(); ++i) {
    const float y = top + static_cast<float>(i) * step;
    Slot& sl = slots[i];
    Rect row, label, less, value, more;
    if (portrait) {
      row = {0.05f, y, 0.9f, h};
      label = {0.065f, y, 0.4f, h};
      less = {0.49f, y, 0.08f, h};
      value = {0.58f, y, 0.26f, h};
      more = {0.85f, y, 0.08f, h};
    } else if (layout) {
      row = {0.07f, y, 0.5f, h};
      label = {0.085f, y, 0.22f, h};
      less = {0.31f, y, 0.05f, h};
      value = {0.365f, y, 0.14f, h};
      more = {0.51f, y, 0.05f, h};
    } else {
      row = {0.07f, y, 0.86f, h};
      label = {0.09f, y, 0.42f, h};
      less = {0.53f, y, 0.06f, h};
      value = {0.6f, y, 0.25f, h};
      more = {0.86f, y, 0.06f, h};
    }
    sl.back->rect = row;
    sl.row->rect = {row.x, row.y, less.x - row.x - 0.006f, row.h};
    sl.focus->rect = {row.x - 0.004f, row.y - 0.006f, row.w + 0.008f, row.h + 0.012f};
    sl.label->rect = label;
    sl.label->fontSize = h * (portrait ? 0.42f : 0.5f);
    sl.less->rect = less;
    sl.more->rect = more;
    sl.value->rect = value;
    sl.value->fontSize = h * 0.5f;
    sl.bar->rect = {value.x, value.y + h * 0.12f, value.w, h * 0.76f};
  }
  const float by = portrait ? 0.838f : 0.775f;
  const float bh = portrait ? 0.05f : 0.075f;
  if (portrait) {
    if (pageUp) pageUp->rect = {0.06f, by, 0.26f, bh};
    if (done) done->rect = {0.37f, by, 0.26f, bh};
    if (pageDown) pageDown->rect = {0.68f, by, 0.26f, bh};
  } else {
    if (pageUp) pageUp->rect = {0.07f, by, 0.18f, bh};
    if (done) done->rect = {0.4f, by, 0.2f, bh};
    if (pageDown) pageDown->rect = {0.75f, by, 0.18f, bh};
  }
  const Rect p = PreviewRect();
  if (preview) preview->rect = p;
  if (previewHint) {
    previewHint->rect = portrait ? Rect{0.06f, p.y + p.h + 0.005f, 0.88f, 0.03f}
                                 : Rect{p.x, p.y + p.h + 0.01f, p.w, 0.05f};
    previewHint->fontSize = portrait ? 0.018f : 0.028f;
  }
}

void OptionsScreen::ShowSection(int index) {
  if (!model_) return;
  model_->ShowSection(index);
  first_row_ = 0;
}

void OptionsScreen::TapSlot(int slot) {
  if (model_) model_->TapRow(first_row_ + slot);
}

void OptionsScreen::StepSlot(int slot, int direction) {
  if (model_) model_->StepRow(first_row_ + slot, direction);
}

void OptionsScreen::Page(int direction) {
  if (!model_) return;
  const int rows = static_cast<int>(model_->shown().rows.size());
  const int visible = VisibleRows();
  first_row_ = std::clamp(first_row_ + direction * visible, 0, std::max(0, rows - visible));
}

void OptionsScreen::KeepFocusInView() {
  const OptionsModel::Focus f = model_->focus();
  if (f.zone != OptionsModel::Zone::Rows) return;
  const int visible = VisibleRows();
  if (f.row < first_row_) first_row_ = f.row;
  if (f.row >= first_row_ + visible) first_row_ = f.row - visible + 1;
}

bool OptionsScreen::Repeat(int index, bool held, float dt) {
  const size_t i = static_cast<size_t>(index);
  if (!held) {
    was_held_[i] = false;
    held_for_[i] = 0;
    return false;
  }
  if (!was_held_[i]) {
    was_held_[i] = true;
    held_for_[i] = 0;
    return true;
  }
  const float before = held_for_[i];
  held_for_[i] += dt;
  if (held_for_[i] < kRepeatAfter) return false;
  // One step each time the held time passes another repeat interval.
  const auto steps = [](float t) { return std::floor((t - kRepeatAfter) / kRepeatEvery); };
  return before < kRepeatAfter || steps(held_for_[i]) > steps(before);
}

void OptionsScreen::Navigate() {
  engine::Input& in = engine().input();
  const float dt = engine().time().unscaledDeltaTime;
  const engine::Vec2 stick = in.move();
  const bool held[4] = {in.Held(focus_actions::kUp) || stick.y > kStickPush,
                        in.Held(focus_actions::kDown) || stick.y < -kStickPush,
                        in.Held(focus_actions::kLeft) || stick.x < -kStickPush,
                        in.Held(focus_actions::kRight) || stick.x > kStickPush};
  // A tap of a key (down and up within a frame) is a press that is no longer held.
  const bool pressed[4] = {in.Pressed(focus_actions::kUp), in.Pressed(focus_actions::kDown),
                           in.Pressed(focus_actions::kLeft), in.Pressed(focus_actions::kRight)};
  for (int i = 0; i < 4; ++i) {
    const bool step = Repeat(i, held[i], dt) || (pressed[i] && !held[i]);
    if (!step) continue;
    const int before_section = model_->section();
    switch (i) {
      case 0:
        model_->Up();
        break;
      case 1:
        model_->Down();
        break;
      case 2:
        model_->Left();
        break;
      default:
        model_->Right();
        break;
    }
    if (model_->section() != before_section) first_row_ = 0;
  }
  if (in.Pressed(focus_actions::kAccept) && !model_->Accept()) {
    Close();
    return;
  }
  if (in.Pressed(focus_actions::kCancel)) Close();
}

void OptionsScreen::Drag() {
  const float pinch = touch::Touchscreen::TakePinch();
  if (!preview || !IsLayoutSection(*model_)) return;
  if (pinch != 1.f) model_->PinchSelected(pinch);
  engine::Input& in = engine().input();
  const engine::Screen& s = engine().screen();
  const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
  const Rect p = preview->ScreenRect();
  if (p.w <= 0 || p.h <= 0) return;
  if (!dragging_ && in.GetPointerButtonDown(0) && p.Contains(in.pressPosition(0))) {
    // The control under the finger, or the nearest one.
    const engine::Vec2 at = in.pressPosition(0);
    const std::vector<touch::ControlPlace> places = model_->Controls();
    float best = 1e9f;
    std::string picked;
    for (const touch::ControlPlace& c : places) {
      if (touch::SlotOf(c.control) < 0) continue;
      const engine::Vec2 mark{p.x + c.center.x / W * p.w, p.y + c.center.y / H * p.h};
      const float d = glm::length(mark - at);
      if (d < best) {
        best = d;
        picked = c.control;
      }
    }
    if (picked.empty()) return;
    model_->SelectControl(picked);
    const touch::ControlTweak t =
        touch::Layout::tweaks().For(model_->shape()).Of(model_->selectedControl());
    dragging_ = true;
    drag_from_ = at;
    drag_move_x_ = t.moveX;
    drag_move_y_ = t.moveY;
  }
  if (!dragging_) return;
  if (in.GetMouseButton(0)) {
    const engine::Vec2 d = in.pointerPosition() - drag_from_;
    model_->DragSelected(drag_move_x_ + static_cast<int>(std::lround(d.x / p.w * 1000.f)),
                         drag_move_y_ + static_cast<int>(std::lround(d.y / p.h * 1000.f)));
  } else {
    dragging_ = false;
    model_->EndDrag();
  }
}

void OptionsScreen::OnUpdate() {
  if (!model_) return;
  Navigate();
  if (!model_ || !gameObject().activeSelf()) return;
  Drag();
  KeepFocusInView();
  const engine::Screen& s = engine().screen();
  if (s.width != laid_width_ || s.height != laid_height_ || model_->section() != laid_section_)
    Layout();
  Refresh();
}

void OptionsScreen::Refresh() {
  const OptionsModel& m = *model_;
  const OptionsModel::Focus f = m.focus();
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool shown = static_cast<int>(i) == m.section();
    tabs[i]->color = shown ? kTabShown : kTab;
    // The focused tab is drawn larger: a ring without a widget of its own.
    const bool focused = shown && f.zone == OptionsModel::Zone::Tabs;
    tabs[i]->transform().SetLocalScale(focused ? engine::Vec3{1, 1.15f, 1} : engine::Vec3{1, 1, 1});
  }
  const Section& section = m.shown();
  const int rows = static_cast<int>(section.rows.size());
  const int visible = VisibleRows();
  first_row_ = std::clamp(first_row_, 0, std::max(0, rows - visible));
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& sl = slots[i];
    const int r = first_row_ + static_cast<int>(i);
    const bool on = static_cast<int>(i) < visible && r < rows;
    sl.back->gameObject().SetActive(on);
    if (!on) continue;
    const Row& row = section.rows[static_cast<size_t>(r)];
    const bool focused = f.zone == OptionsModel::Zone::Rows && f.row == r;
    sl.focus->gameObject().SetActive(focused);
    sl.focus->color = kFocusRing;
    sl.back->color = focused ? kRowFocused : kRowIdle;
    sl.row->color = sl.back->color;
    sl.label->text = row.label;
    const bool steps = row.kind != RowKind::Action;
    sl.less->gameObject().SetActive(steps);
    sl.more->gameObject().SetActive(steps);
    sl.bar->gameObject().SetActive(row.kind == RowKind::Slider);
    if (row.kind == RowKind::Slider) {
      sl.bar->minValue = static_cast<float>(row.min);
      sl.bar->maxValue = static_cast<float>(row.max);
      sl.bar->SetValue(static_cast<float>(row.get ? row.get() : row.min));
    }
    sl.value->text = row.kind == RowKind::Action ? "Tap or A" : row.Shown();
  }
  const bool paged = rows > visible;
  if (pageUp) pageUp->gameObject().SetActive(paged && first_row_ > 0);
  if (pageDown) pageDown->gameObject().SetActive(paged && first_row_ + visible < rows);
  if (done) {
    const bool focused = f.zone == OptionsModel::Zone::Done;
    done->color = focused ? kTabShown : Color{0.22f, 0.62f, 0.3f, 1};
    done->transform().SetLocalScale(focused ? engine::Vec3{1, 1.15f, 1} : engine::Vec3{1, 1, 1});
  }

  const bool layout = IsLayoutSection(m);
  if (preview) preview->gameObject().SetActive(layout);
  if (!layout || !preview) return;
  const engine::Screen& s = engine().screen();
  const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
  const Rect p = preview->rect;
  const std::vector<touch::ControlPlace> places = m.Controls();
  const float opacity = static_cast<float>(touch::Layout::tweaks().opacity) / 100.f;
  for (size_t i = 0; i < marks.size(); ++i) {
    engine::UiImage& mark = *marks[i];
    const bool on = i < places.size();
    mark.gameObject().SetActive(on);
    if (!on) continue;
    const touch::ControlPlace& c = places[i];
    const float rx = c.radius / W * p.w, ry = c.radius / H * p.h;
    mark.rect = {p.x + c.center.x / W * p.w - rx, p.y + c.center.y / H * p.h - ry, 2 * rx, 2 * ry};
    Color color = c.control == m.selectedControl() ? kMarkSelected : kMark;
    color.a *= std::max(opacity, 0.35f);
    mark.color = color;
  }
}

}  // namespace options
