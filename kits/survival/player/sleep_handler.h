#pragma once
// Sleeping: the tryer of StartSleeping. A sleep is approved at a live spot while the player is
// alive and awake (and the game's hook, when set, allows it: the day/night clock). The player
// lies at the spot, Sleep runs for `sleepSeconds` of game time, and on waking the spot's spawn
// position becomes LastSleepPosition and stamina is full. Dying in one's sleep ends it without
// recording the spot.
#include <functional>

#include "engine/ref.h"
#include "engine/routine.h"
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/world/sleep_spot.h"

namespace survival_kit {

class SleepHandler : public PlayerBehaviour {
 public:
  float sleepSeconds = 4.f;
  // When set, asked before each sleep (false: not now).
  std::function<bool()> canSleep;

  void OnCreate() override;
  void OnDestroy() override;

  SleepSpot* spot() const { return spot_.get(); }

 private:
  bool TrySleep(SleepSpot*& spot);
  void OnStartSleeping(SleepSpot* const& spot);
  void OnDeath();
  engine::Routine SleepRoutine();

  engine::Ref<PlayerHub> hooked_;
  engine::Ref<SleepSpot> spot_;
  engine::RoutineHandle routine_;
};

}  // namespace survival_kit
