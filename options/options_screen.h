#pragma once
// The options dialog on screen: the widgets the builder made, laid out for the screen's shape
// (again whenever it changes), filled from the model every frame, and the moves that reach it:
// the focus actions, the left stick, taps on tabs, rows and arrows, and drags in the touch
// layout's preview. It is a dialog over the screen that opened it, not a scene of its own; while
// it is up the actions its keys and buttons also drive in play (pause, jump, the d-pad's
// windows) are held back, and they come back once those keys are let go.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input_actions.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "options/options_model.h"

namespace options {

class OptionsScreen : public engine::Component {
 public:
  // Set by the builder (game/frontend/options_dialog.h).
  engine::UiPanel* frame = nullptr;
  engine::UiText* title = nullptr;
  std::vector<engine::UiButton*> tabs;
  struct Slot {
    engine::UiPanel* back = nullptr;  // the row's strip; the rest lies on it
    engine::UiButton* row = nullptr;  // the label's part: focus and, for a toggle, a flip
    engine::UiPanel* focus = nullptr;
    engine::UiText* label = nullptr;
    engine::UiButton* less = nullptr;
    engine::UiButton* more = nullptr;
    engine::UiSlider* bar = nullptr;
    engine::UiText* value = nullptr;
  };
  std::vector<Slot> slots;
  engine::UiButton* done = nullptr;
  engine::UiButton* pageUp = nullptr;
  engine::UiButton* pageDown = nullptr;
  engine::UiPanel* preview = nullptr;
  engine::UiText* previewHint = nullptr;
  std::vector<engine::UiImage*> marks;  // one a control in the preview
  std::function<void()> onClose;        // after the dialog is hidden

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The model while the dialog is up (null while it is hidden).
  OptionsModel* model() { return model_.get(); }
  void Close();
  // Buttons.
  void ShowSection(int index);
  void TapSlot(int slot);
  void StepSlot(int slot, int direction);
  void Page(int direction);
  // How many rows show at once on this screen for the section shown.
  int VisibleRows() const;
  int firstRow() const { return first_row_; }

 private:
  struct HeldBack {
    std::string action;
    std::vector<engine::Binding> bindings;
    bool rebound = false;
  };

 public:
  // Actions waiting to come back after a dialog closed (one input per process).
  static std::vector<HeldBack>& Waiting();

 private:
  void Layout();
  void Refresh();
  void Navigate();
  void Drag();
  void HoldBackActions();
  void KeepFocusInView();
  bool Repeat(int index, bool held, float dt);
  engine::Rect PreviewRect() const;

  std::unique_ptr<OptionsModel> model_;
  int first_row_ = 0;
  int visible_rows_ = 7;  // as laid out
  int laid_width_ = 0, laid_height_ = 0, laid_section_ = -1;
  // Held direction per move (up, down, left, right): how long, and when it repeats next.
  float held_for_[4] = {0, 0, 0, 0};
  bool was_held_[4] = {false, false, false, false};
  std::vector<HeldBack> held_back_;
  bool dragging_ = false;
  engine::Vec2 drag_from_{0, 0};
  int drag_move_x_ = 0, drag_move_y_ = 0;
};

}  // namespace options
