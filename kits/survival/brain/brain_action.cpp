#include "kits/survival/brain/brain_action.h"

#include "kits/survival/brain/creature_brain.h"

namespace survival {

void BrainAction::OnStart(CreatureBrain&) {}
void BrainAction::OnUpdate(CreatureBrain&) {}

void BrainAction::OnCompletion(CreatureBrain& brain) {
  if (repeatType == RepeatType::Single) brain.ApplyState(effects);
}

bool BrainAction::CanActivate(CreatureBrain&) {
  return true;
}
bool BrainAction::StillValid(CreatureBrain&) {
  return true;
}
void BrainAction::Activate(CreatureBrain&) {}
void BrainAction::OnDeactivation(CreatureBrain&) {}
bool BrainAction::IsDone(CreatureBrain&) {
  return true;
}
void BrainAction::ResetValues() {}

}  // namespace survival
