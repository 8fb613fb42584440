#pragma once
// Running for its life. FleeGoal ("Safe") becomes valid once the creature's health is below
// m_HealthShare of its vitals' maximum; FleeAction then runs (fast) to a spot m_Distance away from
// the target it chased, or from whoever it noticed, and the creature turns to fight again. The
// flight is single: its end writes "Safe", so a creature flees once. A flight that has not arrived
// after m_Timeout seconds ends anyway.
//
// The goal, not the action, knows when to flee: an action that refuses is planned around (another
// action first), so a refusal would only have put off the flight behind a chase.
#include "engine/math.h"
#include "kits/survival/brain/brain_action.h"
#include "kits/survival/brain/brain_goal.h"

namespace survival {

class FleeGoal : public BrainGoal {
 public:
  FleeGoal();
  float m_HealthShare = 0.35f;
  bool IsValid(const CreatureBrain& brain) const override;
};

class FleeAction : public BrainActionOf<FleeAction> {
 public:
  float m_Distance = 14.f;
  float m_Timeout = 5.f;

  void OnStart(CreatureBrain& brain) override;
  bool CanActivate(CreatureBrain& brain) override;
  void Activate(CreatureBrain& brain) override;
  void OnDeactivation(CreatureBrain& brain) override;
  bool IsDone(CreatureBrain& brain) override;

  const engine::Vec3& destination() const { return destination_; }

 private:
  engine::Vec3 destination_{0, 0, 0};
  double give_up_at_ = 0;
};

}  // namespace survival
