#pragma once
// One line the player must read because something they did could not be kept: progress or coins
// that did not reach the disk, a settings file that had to be rebuilt. It is not a debug channel:
// every line is written for the player, and also goes to the developer log as a warning.
//
// The engine shows the latest line for kShowSeconds of real time in a toast, a one-line strip in
// the keep-alive scene (objects "Notice" and its text "NoticeText"), made on the first Post and
// styled by the game through SetStyle(). A line already on show is not shown twice.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace engine {

class Engine;

struct NoticeStyle {
  Rect rect{0.18f, 0.735f, 0.64f, 0.065f};  // fraction of the screen, as every widget
  Color panel{0.05f, 0.05f, 0.06f, 0.88f};
  Color text{0.96f, 0.93f, 0.88f, 1};
  float fontSize = 0.032f;
  int order = 100000;  // above every screen, dialog and advertisement
};

class Notices {
 public:
  static constexpr double kShowSeconds = 6;
  static constexpr size_t kHistoryLimit = 64;

  explicit Notices(Engine& engine) : engine_(engine) {}

  // Logs the line and shows it, unless it is the line on show now.
  void Post(std::string text);
  // The line on show ("" once its time is up or before any was posted).
  std::string Current() const;
  // Every line posted, oldest first (the latest kHistoryLimit).
  const std::vector<std::string>& history() const { return history_; }

  const NoticeStyle& style() const { return style_; }
  // The game's look for the toast; applies to a toast already made too.
  void SetStyle(const NoticeStyle& style);

 private:
  void MakeToast();
  void ApplyStyle();

  Engine& engine_;
  NoticeStyle style_;
  std::string current_;
  double shown_at_ = 0;
  bool toast_made_ = false;
  UiPanel* panel_ = nullptr;
  UiText* text_ = nullptr;
  std::vector<std::string> history_;
};

}  // namespace engine
