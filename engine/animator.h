#pragma once
// The animation controller of an object: bool, float and trigger parameters, layer weights, and
// (when given a controller) the states it plays on the object's bones. Game code sets
// parameters; the controller's transitions read them in the animation phase.
//
// Without a controller an Animator only keeps its parameters, which is all some characters
// need. With one, bones are the object's descendants named by the clips' curves, found when the
// controller is set (or Rebind is called); their local transforms when bound are the rest pose.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Transform;

class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool v) {
    bool& b = bools_[name];
    if (b != v) ++parameter_version_;
    b = v;
  }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) {
    if (triggers_.emplace(name, true).second) ++parameter_version_;
  }
  void ResetTrigger(const std::string& name) {
    if (triggers_.erase(name)) ++parameter_version_;
  }
  // True once per SetTrigger: reading it consumes it, as a state machine would.
  bool ConsumeTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  void SetFloat(const std::string& name, float v) {
    float& f = floats_[name];
    if (f != v) ++parameter_version_;
    f = v;
  }
  float GetFloat(const std::string& name) const;
  void SetLayerWeight(int layer, float w) { weights_[layer] = w; }
  // The base layer weighs 1 unless set; other layers their controller's default (else 0).
  float GetLayerWeight(int layer) const;

  // Plays `controller` from each layer's default state, with its parameter defaults (values
  // set before stay). Null stops playing and leaves the bones where they are.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  // Finds the bones again (after parts of the body were added or renamed).
  void Rebind();
  // The controller declares a parameter of this name (of this type).
  bool HasParameter(const std::string& name) const;
  bool HasParameter(const std::string& name, AnimatorParameterType type) const;
  int layerCount() const;

  // Jumps a layer into a state at once; false when it has none of that name.
  bool Play(const std::string& state, int layer = 0);
  // The state a layer is in ("" without one), and the one it fades to during a transition.
  const std::string& CurrentState(int layer = 0) const;
  const std::string& NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // How far the current state has played, in lengths of its clip (1.5 = once and a half).
  float NormalizedTime(int layer = 0) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The animation phase (AnimationSystem): advances by `dt`, poses the bones and appends the
  // events that fired.
  void Advance(float dt, std::vector<AnimationEvent>* fired);

  struct Runtime;

 private:
  // `types` holds the type of each condition's parameter.
  bool ConditionsHold(const AnimatorTransition& t, const AnimatorParameterType* types) const;
  void Consume(const AnimatorTransition& t);

  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, float> floats_;
  std::map<int, float> weights_;
  // Counts changes of the parameters: a layer whose transitions wait on parameters alone
  // (no exit time) looks at them again only once something changed.
  uint64_t parameter_version_ = 0;
  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<Runtime> runtime_;
  AnimationSystem* system_ = nullptr;
};

}  // namespace engine
