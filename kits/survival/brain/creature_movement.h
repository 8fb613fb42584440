#pragma once
// Walking and running on the navigation agent, with the movement animation to match: MoveTo
// sets the agent's destination and, by the parameters the creature's animation has, its speed
// and the "Run" or "Walk" bool; ReachedDestination notices the end of the path and switches that
// bool off again.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/navigation.h"
#include "engine/ref.h"

namespace survival {

class CreatureAnimation;

class CreatureMovement : public engine::Component {
 public:
  float m_WalkSpeed = 1.6f;
  float m_RunSpeed = 4.5f;

  // fast: the "Run" bool and the run speed when the animation has "Run", else the "Walk" bool
  // and the walk speed when it has "Walk"; without either, just the matching speed. False when
  // the agent cannot go there.
  bool MoveTo(const engine::Vec3& position, bool fast = true);
  // The agent's remaining path is within its stopping distance. With `stop`, the movement bool
  // in use goes off and the movement is idle.
  bool ReachedDestination(bool stop = true);
  // Drops the destination; the movement bool goes off.
  void Stop();
  // The agent turns the creature by itself (on) or leaves the turning to the caller (off).
  void SetAutoRotation(bool on);
  bool isMoving() const { return gait_ != Gait::Idle; }

  engine::NavMeshAgent* Agent();

 private:
  enum class Gait { Idle, Walk, Run };
  CreatureAnimation* Animation();
  void GaitOff();

  Gait gait_ = Gait::Idle;
  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<CreatureAnimation> animation_;
  bool animation_searched_ = false;
};

}  // namespace survival
