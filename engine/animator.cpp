#include "engine/animator.h"

#include "engine/engine.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::ConsumeTrigger(const std::string& name) {
  if (!triggers_.erase(name)) return false;
  ++parameter_version_;
  return true;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer == 0) {
    auto it = weights_.find(0);
    return it == weights_.end() ? 1.f : it->second;
  }
  auto it = weights_.find(layer);
  if (it != weights_.end()) return it->second;
  if (controller_ && layer > 0 && layer < static_cast<int>(controller_->layers.size()))
    return controller_->layers[static_cast<size_t>(layer)].defaultWeight;
  return 0.f;
}

bool Animator::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) != nullptr;
}

bool Animator::HasParameter(const std::string& name, AnimatorParameterType type) const {
  const AnimatorParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
  return p && p->type == type;
}

int Animator::layerCount() const {
  return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

void Animator::OnEnable() {
  system_ = &engine().animation();
  system_->Register(*this);
}

void Animator::OnDisable() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

void Animator::OnDestroy() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

bool Animator::ConditionsHold(const AnimatorTransition& t,
                              const AnimatorParameterType* types) const {
  for (size_t i = 0; i < t.conditions.size(); ++i) {
    const AnimatorCondition& c = t.conditions[i];
    switch (types[i]) {
      case AnimatorParameterType::Trigger:
        if (!IsTriggerSet(c.parameter)) return false;
        break;
      case AnimatorParameterType::Bool:
        if (GetBool(c.parameter) != (c.mode == AnimatorCondition::Mode::If)) return false;
        break;
      case AnimatorParameterType::Float: {
        const float v = GetFloat(c.parameter);
        if (c.mode == AnimatorCondition::Mode::Greater && !(v > c.threshold)) return false;
        if (c.mode == AnimatorCondition::Mode::Less && !(v < c.threshold)) return false;
        break;
      }
    }
  }
  return true;
}

void Animator::Consume(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (HasParameter(c.parameter, AnimatorParameterType::Trigger)) ResetTrigger(c.parameter);
}

// --- System ---------------------------------------------------------------------------------

void AnimationSystem::Register(Animator& animator) {
  for (Animator* a : animators_)
    if (a == &animator) return;
  animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationSystem::Step(float delta_seconds) {
  if (animators_.empty() || !(delta_seconds > 0)) return;
  // Listeners run after every animator has posed, and may switch any of them off.
  std::vector<std::pair<Ref<Animator>, std::vector<AnimationEvent>>> fired;
  const std::vector<Animator*> snapshot = animators_;
  std::vector<AnimationEvent> events;
  for (Animator* a : snapshot) {
    if (!a->controller()) continue;
    events.clear();
    a->Advance(delta_seconds, &events);
    if (!events.empty()) fired.emplace_back(Ref<Animator>(a), events);
  }
  for (auto& [ref, list] : fired)
    for (const AnimationEvent& e : list) {
      Animator* a = ref.get();
      if (!a || !a->IsActiveAndEnabled()) break;
      const auto components = a->gameObject().components();
      for (const auto& c : components) {
        auto* l = dynamic_cast<AnimationEventListener*>(c.get());
        if (l && !c->IsDestroyed() && c->enabled()) l->OnAnimationEvent(e);
      }
    }
}

}  // namespace engine
