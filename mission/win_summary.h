#pragma once
// What a won level earned, on its result dialog: the time left (timed levels), the reward
// bracket reached as lit stars (one star a bracket of the level, the bracket the reward rule
// picks and those below it lit), and the coins the win bonus pays, counted up from 0 in real
// time so the count goes on when the game freezes behind the dialog.
//
// It reads the mission controller when its dialog opens and changes nothing there.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class GameController;

namespace mission {

struct WinFigures {
  bool timed = false;
  int secondsLeft = 0;
  int brackets = 0;  // stars shown
  int reached = 0;   // stars lit: 1 + the index of the bracket reached, 0 when none matched
};

// The figures of the controller's current level as it stands now.
WinFigures ComputeWinFigures(const GameController& controller);
// "01:23"
std::string MinutesSeconds(int seconds);

class WinSummary : public engine::Component {
 public:
  engine::Ref<engine::GameObject> timeRow;  // hidden for a level without a time limit
  engine::Ref<engine::UiText> timeLeftText;
  engine::Ref<engine::GameObject> starRow;  // hidden for a level without brackets
  std::vector<engine::Ref<engine::UiImage>> stars;
  engine::Ref<engine::UiText> coinsText;
  int coins = 0;                // what the dialog's bonus pays
  float countUpSeconds = 1.2f;  // real time
  // Lays the dialog out again after rows were shown or hidden, so no hole is left.
  std::function<void()> relayout;

  void OnEnable() override;
  void OnUpdate() override;
  int coinsShown() const { return shown_; }

 private:
  void ShowCoins(int value);
  double opened_at_ = 0;
  int shown_ = 0;
};

}  // namespace mission
