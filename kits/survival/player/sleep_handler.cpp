#include "kits/survival/player/sleep_handler.h"

#include "engine/engine.h"
#include "kits/survival/vitals/player_vitals.h"

namespace survival_kit {

void SleepHandler::OnCreate() {
  PlayerHub* hub = Player();
  if (!hub) return;
  hub->members().StartSleeping.SetTryer({this, &SleepHandler::TrySleep});
  hub->members().StartSleeping.AddListener({this, &SleepHandler::OnStartSleeping});
  hub->Death.AddListener({this, &SleepHandler::OnDeath});
  hooked_ = hub;
}

void SleepHandler::OnDestroy() {
  if (!hooked_) return;
  hooked_->members().StartSleeping.RemoveTryer({this, &SleepHandler::TrySleep});
  hooked_->members().StartSleeping.RemoveListener({this, &SleepHandler::OnStartSleeping});
  hooked_->Death.RemoveListener({this, &SleepHandler::OnDeath});
}

bool SleepHandler::TrySleep(SleepSpot*& spot) {
  if (!spot || spot->IsDestroyed() || !hooked_ || !hooked_->Alive()) return false;
  if (hooked_->members().Sleep.Active()) return false;
  return !canSleep || canSleep();
}

void SleepHandler::OnStartSleeping(SleepSpot* const& spot) {
  spot_ = spot;
  PlayerMembers& m = hooked_->members();
  m.Run.ForceStop();
  m.Crouch.ForceStop();
  m.Aim.ForceStop();
  m.SelectBuildable.ForceStop();
  transform().SetPosition(spot->SpawnPosition());
  m.Sleep.ForceStart();
  routine_ = StartRoutine(SleepRoutine());
}

engine::Routine SleepHandler::SleepRoutine() {
  co_await engine::WaitForSeconds{sleepSeconds};
  PlayerMembers& m = hooked_->members();
  if (spot_) m.LastSleepPosition.Set(spot_->SpawnPosition());
  m.Stamina.Set(kVitalMaximum);
  m.Sleep.ForceStop();
}

void SleepHandler::OnDeath() {
  if (routine_.running()) StopRoutine(routine_);
  if (hooked_) hooked_->members().Sleep.ForceStop();
}

}  // namespace survival_kit
