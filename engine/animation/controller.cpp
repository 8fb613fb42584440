#include <algorithm>
#include <cmath>

#include "engine/animation.h"

namespace engine {

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

bool AnimatorController::Validate(std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  for (const AnimationClip& c : clips) {
    if (!(c.length > 0) || !std::isfinite(c.length))
      return fail("clip '" + c.name + "' has no length");
    // An event beyond its clip is never passed by one play of it, and one far beyond a short
    // clip makes the count of passes of a looping clip NaN.
    for (const AnimationEvent& e : c.events)
      if (!(e.time >= 0 && e.time <= c.length))
        return fail("clip '" + c.name + "': the event '" + e.name + "' lies outside the clip");
    for (const BoneCurve& curve : c.curves) {
      auto by_time = [](const auto& a, const auto& b) { return a.time < b.time; };
      if (!std::is_sorted(curve.position.begin(), curve.position.end(), by_time) ||
          !std::is_sorted(curve.rotation.begin(), curve.rotation.end(), by_time))
        return fail("clip '" + c.name + "': the keys of '" + curve.bone + "' are out of order");
    }
  }
  if (layers.empty()) return fail("the controller has no layer");
  for (const AnimatorLayer& layer : layers) {
    auto has_state = [&](const std::string& name) {
      return std::any_of(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& s) { return s.name == name; });
    };
    if (!has_state(layer.defaultState))
      return fail("layer '" + layer.name + "' has no state '" + layer.defaultState + "'");
    for (const AnimatorState& s : layer.states) {
      if (!s.clip.empty() && !FindClip(s.clip))
        return fail("state '" + s.name + "' plays a clip '" + s.clip + "' that does not exist");
      if (!s.speedParameter.empty()) {
        const AnimatorParameter* p = FindParameter(s.speedParameter);
        if (!p || p->type != AnimatorParameterType::Float)
          return fail("state '" + s.name + "' has no float parameter '" + s.speedParameter + "'");
      }
    }
    for (const AnimatorTransition& t : layer.transitions) {
      if ((!t.from.empty() && !has_state(t.from)) || !has_state(t.to))
        return fail("layer '" + layer.name + "': a transition '" + t.from + "' -> '" + t.to +
                    "' names a state that does not exist");
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(c.parameter);
        if (!p)
          return fail("a condition names a parameter '" + c.parameter + "' that does not exist");
        const bool numeric =
            c.mode == AnimatorCondition::Mode::Greater || c.mode == AnimatorCondition::Mode::Less;
        if (numeric != (p->type == AnimatorParameterType::Float) ||
            (p->type == AnimatorParameterType::Trigger && c.mode != AnimatorCondition::Mode::If))
          return fail("a condition on '" + c.parameter + "' does not fit its type");
      }
    }
  }
  return true;
}

}  // namespace engine
