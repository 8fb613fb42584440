#pragma once
// The chase of a creature's brain: from a world in which the player is in sight to one in which
// the creature can attack. It runs the creature at a noticed target (the destination follows the
// target every frame), screams while it runs, turns on the spot towards the target while it
// cannot move, and is done once the creature is within its agent's stopping distance of the
// target. The attack of the framework, which needs "Can Attack Player", follows it in the plan.
//
// An action asset: each brain works on its own copy, so every field below is one creature's.
#include "engine/math.h"
#include "engine/ref.h"
#include "kits/survival/brain/brain_action.h"
#include "kits/survival/brain/creature_sound_bank.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Chase : public survival::BrainActionOf<Chase> {
 public:
  // Played once when a chase starts farther than 3.5 units from the target.
  survival::CreatureSoundBank m_InitialScreamAudio;
  // Played again and again while the creature runs.
  survival::CreatureSoundBank m_ScreamingAudio;
  // The random pause between screams: x the least, y the most, seconds.
  engine::Vec2 m_ScreamInterval{0.7f, 1.2f};
  // The target being chased (its transform is what the chase follows); none before the first
  // CanActivate that succeeds, kept after a run ends.
  engine::Ref<engine::GameObject> m_Target;
  // The earliest game time of the next scream.
  float m_NextScreamTime = 0;

  void OnStart(survival::CreatureBrain& brain) override;
  void OnUpdate(survival::CreatureBrain& brain) override;
  bool CanActivate(survival::CreatureBrain& brain) override;
  bool StillValid(survival::CreatureBrain& brain) override;
  void Activate(survival::CreatureBrain& brain) override;
  bool IsDone(survival::CreatureBrain& brain) override;
  void ResetValues() override;

  engine::Transform* Target() const;

 private:
  // Turns `transform` about the vertical towards `target`, by the share frame time x
  // rotationSpeed (at most all) of the turn left.
  void RotateTowards(engine::Transform& transform, const engine::Transform& target,
                     float rotationSpeed);
};
