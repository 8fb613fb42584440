#pragma once
// Which on-screen touch buttons play needs now. Each button feeds a control of its own ("Touch
// Fire", "Touch Inventory": engine/input_controls.h) that the bindings turn into an action, as
// they do a key. The game asks for buttons where they are needed (each character for its own
// verbs, a hunt for its kill key) and the window lays out whatever is asked for, so a character
// never shows another's buttons. The pause button is the window's own and always there.
//
//   owner.AddComponentWith<touch::TouchButtons>([](touch::TouchButtons& b) {
//     b.buttons = {{"Touch Fire", "FIRE", touch::ButtonPlace::Main},
//                  {"Touch Jump", "JUMP"}};
//   });
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace touch {

enum class ButtonPlace {
  Main,  // the big button under the right thumb
  Ring,  // round the main button, in the order asked for
  Tool,  // a small button by the right edge, for what is pressed now and then
};

struct OnScreenButton {
  OnScreenButton() = default;
  OnScreenButton(std::string c, std::string l, ButtonPlace p = ButtonPlace::Ring)
      : control(std::move(c)), label(std::move(l)), place(p) {}

  std::string control;  // what it feeds
  std::string label;    // drawn on it
  ButtonPlace place = ButtonPlace::Ring;
  std::string sprite;      // a picture drawn instead of the label, when the window knows it
  bool onRelease = false;  // pressed when the finger lifts over it (sliding away cancels)
  friend bool operator==(const OnScreenButton&, const OnScreenButton&) = default;
};

// A first-person hunter's buttons: fire under the thumb, crouch, reload, jump, weapon, run and
// aim round it. What play shows when the game asks for nothing.
std::vector<OnScreenButton> HunterButtons();

// The process-wide set of requests (one touch screen per process).
class OnScreenButtons {
 public:
  // Every owner's buttons, owners in the order they first asked; a control asked for twice
  // appears once.
  static std::vector<OnScreenButton> Current();
  // Replaces what `owner` asks for.
  static void Request(const void* owner, std::vector<OnScreenButton> buttons);
  static void Withdraw(const void* owner);
  // Changes whenever Current() changes, so the window lays the buttons out again only then.
  static unsigned long long version();
  static void Reset();
};

// Asks for its buttons while it is enabled on an active object.
class TouchButtons : public engine::Component {
 public:
  std::vector<OnScreenButton> buttons;

  void OnEnable() override;
  void OnDisable() override;
  // Changes the buttons while it is up.
  void Set(std::vector<OnScreenButton> b);
};

}  // namespace touch
