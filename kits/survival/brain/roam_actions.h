#pragma once
// What a creature does with nothing in sight, for the goal "Roamed" (which these actions bring
// about again and again: both are repetitive, so the goal is never met for good). Walking is
// cheaper than standing, so the planner walks whenever WanderAction agrees and idles otherwise.
// Both give way to any goal of higher priority (a target in sight).
#include <string>

#include "engine/math.h"
#include "kits/survival/brain/brain_action.h"

namespace survival {

// Walks (the walk speed and "Walk") to a spot on the navigation mesh within m_Radius of where
// the creature stands; with chance m_ScentChance to one within m_ScentRadius of a live object
// tagged m_TargetTag instead, so that creatures drift towards the living and a player who keeps
// still is found in the end. After each walk it rests (refuses to start) for a random time in
// m_RestTime. A walk that has not arrived after m_Timeout seconds ends anyway.
class WanderAction : public BrainActionOf<WanderAction> {
 public:
  float m_Radius = 12.f;
  float m_ScentChance = 0.35f;
  float m_ScentRadius = 10.f;
  std::string m_TargetTag = "Player";
  engine::Vec2 m_RestTime{2.f, 6.f};
  float m_Timeout = 20.f;

  void OnStart(CreatureBrain& brain) override;
  bool CanActivate(CreatureBrain& brain) override;
  void Activate(CreatureBrain& brain) override;
  void OnDeactivation(CreatureBrain& brain) override;
  bool IsDone(CreatureBrain& brain) override;

  const engine::Vec3& destination() const { return destination_; }

 private:
  bool PickDestination(CreatureBrain& brain);

  engine::Vec3 destination_{0, 0, 0};
  double rest_until_ = 0;
  double give_up_at_ = 0;
};

// Stands where it is for a random time in m_Duration.
class IdleAction : public BrainActionOf<IdleAction> {
 public:
  engine::Vec2 m_Duration{1.5f, 4.f};

  void OnStart(CreatureBrain& brain) override;
  void Activate(CreatureBrain& brain) override;
  bool IsDone(CreatureBrain& brain) override;

 private:
  double until_ = 0;
};

}  // namespace survival
