#pragma once
// What the session needs from the gameplay scene's mission controller. The controller itself
// lives with the mission code; the session finds it on the object tagged "GameController".
#include "engine/component.h"

class MissionController : public engine::Component {
 public:
  // While true the countdown does not run.
  bool TimerPaused = false;

  // Re-evaluates the level after an objective was done or the level was lost; `reasonIndex`
  // picks the game-over reason shown.
  virtual void OnLevelCheck(int reasonIndex) = 0;
  virtual void SwitchPlayer(int index, bool isActive) = 0;
};
