#include "creatures/ai_animator.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/game_object.h"

namespace {
constexpr int kHitLayer = 1;
const char* const kGetHit = "Get Hit";
}  // namespace

void AIAnimator::OnStart() {
  if (survival_kit::EntityEventHub* hub = Entity()) {
    hub->ChangeHealth.AddListener({this, &AIAnimator::OnAttempt_HealthChange});
    listening_ = hub;
  }
  m_Animator = gameObject().GetComponent<engine::Animator>();
}

void AIAnimator::OnDestroy() {
  // The hub may outlive this component: it must not call into it afterwards.
  if (survival_kit::EntityEventHub* hub = listening_.get())
    hub->ChangeHealth.RemoveListener({this, &AIAnimator::OnAttempt_HealthChange});
}

void AIAnimator::OnAttempt_HealthChange(const survival_kit::HealthChangeData& data) {
  if (!(data.Delta < 0)) return;
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  // Not clamped and never lowered here: each hit sets it afresh.
  animator->SetLayerWeight(kHitLayer, std::abs(data.Delta) / 100.f);
  animator->SetTrigger(kGetHit);
}
