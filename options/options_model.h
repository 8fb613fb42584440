#pragma once
// What the options screen offers and where its focus is, apart from any widget: the sections
// (controls, touch layout, sound, graphics, accessibility), their rows, each row's value as the
// settings store holds it, and the moves a gamepad, the arrow keys or a finger make. A change is
// written to its key at once and put in force (player_options::Refresh), so nothing waits for a
// restart.
//
// Focus runs down the section tabs, the rows of the section shown and the Done button, and wraps
// round; left and right switch sections on the tabs and change the value on a row.
#include <functional>
#include <string>
#include <vector>

#include "kits/touch/layout_tweaks.h"

namespace engine {
class Engine;
}

namespace options {

enum class RowKind { Slider, Toggle, Choice, Action };

struct Row {
  std::string id;  // stable: focus names, tests
  std::string label;
  RowKind kind = RowKind::Slider;
  int min = 0, max = 100, step = 10;
  std::vector<std::string> choices;        // a choice's names, min .. max
  std::function<std::string(int)> format;  // a slider's value as shown ("100 %")
  std::function<int()> get;
  std::function<void(int)> set;  // given a value within min .. max
  std::function<void()> act;     // an action row's deed
  std::string Shown() const;
};

struct Section {
  std::string id;
  std::string title;
  std::vector<Row> rows;
};

class OptionsModel {
 public:
  explicit OptionsModel(engine::Engine& engine);

  enum class Zone { Tabs, Rows, Done };
  struct Focus {
    Zone zone = Zone::Tabs;
    int row = 0;
    friend bool operator==(const Focus&, const Focus&) = default;
  };

  const std::vector<Section>& sections() const { return sections_; }
  int section() const { return section_; }
  const Section& shown() const { return sections_[static_cast<size_t>(section_)]; }
  Focus focus() const { return focus_; }
  // "Tab:Controls", "Row:MouseAcross", "Done".
  std::string FocusName() const;

  void Up();
  void Down();
  void Left();
  void Right();
  // The south button, Return: flips a toggle, moves a choice on, runs an action; on Done it
  // asks to close. Returns false when the screen is to close.
  bool Accept();
  // A finger or the mouse: a tab, an arrow of a row, the row itself.
  void ShowSection(int index);
  void StepRow(int row, int direction);
  void TapRow(int row);

  // The touch layout editor: the control its rows change, among those play shows, and the
  // screen shape they are kept for (the screen's now).
  const std::string& selectedControl() const { return selected_; }
  void SelectControl(const std::string& control);
  touch::ScreenShape shape() const;
  // The controls play shows now, as laid out after the player's changes (screen pixels).
  std::vector<touch::ControlPlace> Controls() const;
  // A drag in the editor's preview: the selected control's move changed in memory while the
  // finger is down, and stored when it lifts.
  void DragSelected(int move_x, int move_y);
  void EndDrag();
  // Two fingers pinching in the preview size the selected control by `ratio`, stored at once.
  void PinchSelected(float ratio);

 private:
  void Build();
  Row& FocusedRow();
  void Change(Row& row, int direction, bool wrap);
  void Store(const std::function<void()>& write);
  touch::ControlTweak SelectedTweak() const;
  void SetSelectedTweak(const touch::ControlTweak& t, bool store);
  std::vector<std::string> ControlNames() const;

  engine::Engine& engine_;
  std::vector<Section> sections_;
  int section_ = 0;
  Focus focus_;
  std::string selected_;
  bool dragging_ = false;
  float pinch_size_ = 0;  // the size a pinch has reached, before rounding
};

// What the editor's control choice calls each control ("Stick", "Fire").
std::string ControlLabel(const std::string& control);

}  // namespace options
