// NavMeshAgent: the component side of a crowd agent.
#include <algorithm>

#include "engine/engine.h"
#include "engine/navigation/nav_impl.h"

namespace engine {

namespace {
constexpr float kArrivedDistance = 0.05f;
}

void NavMeshAgent::OnEnable() {
  engine().navigation().Register(*this);
}

void NavMeshAgent::OnDisable() {
  if (navigation_) navigation_->Unregister(*this);
}

void NavMeshAgent::OnDestroy() {
  if (navigation_) navigation_->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  if (!navigation_ || index_ < 0) return false;
  Navigation::Impl& nav = *navigation_->impl_;
  if ((requested_ || replan_due_) && has_destination_) {
    // Already walking, or waiting for its next re-plan: the new end waits for that re-plan,
    // which finds its mesh point then (a chaser that follows its target every frame looks the
    // mesh up once a re-plan).
    if (target != destination_) {
      destination_ = target;
      replan_due_ = true;
    }
    return true;
  }
  dtPolyRef ref = 0;
  Vec3 on_mesh;
  if (!nav.Nearest(target, areaMask, &ref, &on_mesh)) return false;
  destination_ = on_mesh;
  has_destination_ = true;
  const float straight = glm::distance(transform().position(), on_mesh);
  if (straight <= std::max(stoppingDistance, kArrivedDistance) && nav.StraightWay(*this, on_mesh)) {
    arrived_ = true;
    replan_due_ = false;
    remaining_ = straight;
    return true;
  }
  // An agent that planned within its interval waits for its next slot, so a creature that
  // keeps catching up with a moving target still plans no more often than one that walks.
  const double now = engine().time().time;
  if (now < next_replan_) {
    // Waiting for its slot is a plan pending: the way there counts straight until then.
    replan_due_ = true;
    remaining_ = straight;
    return true;
  }
  nav.Request(*this, now);
  return requested_;
}

void NavMeshAgent::ResetPath() {
  has_destination_ = false;
  replan_due_ = false;
  arrived_ = false;
  remaining_ = 0;
  if (navigation_ && index_ >= 0 && requested_) navigation_->impl_->crowd->resetMoveTarget(index_);
  requested_ = false;
}

bool NavMeshAgent::Warp(const Vec3& position) {
  if (!navigation_ || !navigation_->impl_->crowd) return false;
  Navigation::Impl& nav = *navigation_->impl_;
  dtPolyRef ref = 0;
  Vec3 on_mesh;
  if (!nav.Nearest(position, areaMask, &ref, &on_mesh)) return false;
  nav.RemoveFromCrowd(*this);
  transform().SetPosition(on_mesh);
  nav.AddToCrowd(*this);
  return index_ >= 0;
}

bool NavMeshAgent::isOnNavMesh() const {
  if (!navigation_ || index_ < 0) return false;
  const dtCrowdAgent* ag = navigation_->impl_->crowd->getAgent(index_);
  return ag && ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::pathPending() const {
  if (!navigation_ || index_ < 0) return false;
  if (!requested_) return replan_due_ && has_destination_;
  const unsigned char s = navigation_->impl_->crowd->getAgent(index_)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
  if (!requested_ || !navigation_ || index_ < 0) return false;
  const unsigned char s = navigation_->impl_->crowd->getAgent(index_)->targetState;
  return s != DT_CROWDAGENT_TARGET_NONE && s != DT_CROWDAGENT_TARGET_FAILED;
}

std::vector<Vec3> NavMeshAgent::PathCorners() const {
  std::vector<Vec3> out;
  if (!requested_ || !navigation_ || index_ < 0) return out;
  const dtCrowdAgent* ag = navigation_->impl_->crowd->getAgent(index_);
  out.push_back({ag->npos[0], ag->npos[1], ag->npos[2]});
  for (int i = 0; i < ag->ncorners; ++i)
    out.push_back({ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]});
  if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
    out.push_back(requested_target_);
  return out;
}

}  // namespace engine
