#pragma once
// The blow that follows a chase. With "Player in sight" and "Can Attack Player" the creature
// stops, squares up to the target it chased and strikes once: the "Attack" trigger and its sound
// at once, the damage after m_HitDelay to a target still within m_Reach and in front of it,
// through the target's engine::Damageable (the player of either kit). It recovers until
// m_Duration and ends. The action is repetitive, so the hunt's goal ("Player Attacked") is never
// met for good, and its stop clears "Can Attack Player": the next plan chases again (a step, or
// none when the target is still at hand) before the next blow.
//
// A creature with m_LeapRange jumps at a target beyond its reach: off the navigation mesh along
// an arc to a landing short of the target, and the blow lands as it comes down. Its chase may
// then end that far away (the agent's stopping distance).
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "kits/survival/brain/brain_action.h"
#include "kits/survival/brain/creature_sound_bank.h"

namespace engine {
class GameObject;
}

namespace survival {

class AttackAction : public BrainActionOf<AttackAction> {
 public:
  float m_Damage = 10.f;
  float m_Reach = 2.2f;       // flat distance from the creature to the target's feet
  float m_HitAngle = 120.f;   // the whole cone in front in which the blow lands, degrees
  float m_HitDelay = 0.35f;   // seconds from the start (or the landing) to the blow
  float m_Duration = 0.9f;    // seconds of the whole blow, recovery included
  float m_TurnShare = 10.f;   // share of the remaining turn a second while winding up
  float m_LeapRange = 0.f;    // 0: never leaps
  float m_LeapSpeed = 10.f;   // metres a second along the ground
  float m_LeapHeight = 1.2f;  // top of the arc above the straight line
  float m_LandingGap = 1.2f;  // the landing, short of the target
  CreatureSoundBank m_AttackAudio;
  CreatureSoundBank m_LeapAudio;

  void OnStart(CreatureBrain& brain) override;
  void OnUpdate(CreatureBrain& brain) override;
  bool CanActivate(CreatureBrain& brain) override;
  bool StillValid(CreatureBrain& brain) override;
  void Activate(CreatureBrain& brain) override;
  void OnDeactivation(CreatureBrain& brain) override;
  bool IsDone(CreatureBrain& brain) override;
  void ResetValues() override;

  engine::GameObject* target() const { return target_.get(); }
  bool leaping() const { return leaping_; }
  int blowsLanded() const { return blows_landed_; }

 private:
  void StartLeap(CreatureBrain& brain, const engine::Vec3& landing);
  void Land(CreatureBrain& brain);
  void Strike(CreatureBrain& brain);

  engine::Ref<engine::GameObject> target_;
  double hit_at_ = 0;
  double ends_at_ = 0;
  bool struck_ = false;
  bool leaping_ = false;
  engine::Vec3 leap_from_{0, 0, 0};
  engine::Vec3 leap_to_{0, 0, 0};
  float leap_seconds_ = 0;
  float leap_elapsed_ = 0;
  int blows_landed_ = 0;
};

}  // namespace survival
