#include "kits/survival/brain/creature_movement.h"

#include "engine/game_object.h"
#include "kits/survival/brain/creature_animation.h"

namespace survival {

namespace {
const char* const kRun = "Run";
const char* const kWalk = "Walk";
}  // namespace

engine::NavMeshAgent* CreatureMovement::Agent() {
  if (!agent_) agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  return agent_.get();
}

CreatureAnimation* CreatureMovement::Animation() {
  // Looked for once: a creature without animation moves every frame without searching again.
  if (!animation_searched_) {
    animation_ = gameObject().GetComponentInChildren<CreatureAnimation>(true);
    animation_searched_ = true;
  }
  return animation_.get();
}

bool CreatureMovement::MoveTo(const engine::Vec3& position, bool fast) {
  engine::NavMeshAgent* agent = Agent();
  if (!agent || !agent->SetDestination(position)) return false;
  CreatureAnimation* anim = Animation();
  if (fast && anim && anim->HasParameter(kRun)) {
    agent->speed = m_RunSpeed;
    anim->SetBool(kRun, true);
    gait_ = Gait::Run;
  } else if (anim && anim->HasParameter(kWalk)) {
    agent->speed = m_WalkSpeed;
    anim->SetBool(kWalk, true);
    gait_ = Gait::Walk;
  } else {
    agent->speed = fast ? m_RunSpeed : m_WalkSpeed;
    gait_ = fast ? Gait::Run : Gait::Walk;
  }
  return true;
}

bool CreatureMovement::ReachedDestination(bool stop) {
  engine::NavMeshAgent* agent = Agent();
  if (!agent || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance)
    return false;
  if (stop) GaitOff();
  return true;
}

void CreatureMovement::Stop() {
  if (engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
  GaitOff();
}

void CreatureMovement::SetAutoRotation(bool on) {
  if (engine::NavMeshAgent* agent = Agent()) agent->updateRotation = on;
}

void CreatureMovement::GaitOff() {
  CreatureAnimation* anim = Animation();
  if (anim && gait_ == Gait::Run) anim->SetBool(kRun, false);
  if (anim && gait_ == Gait::Walk) anim->SetBool(kWalk, false);
  gait_ = Gait::Idle;
}

}  // namespace survival
