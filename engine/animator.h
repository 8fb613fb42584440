#pragma once
// Animation controller parameters: bools, triggers, floats and layer weights. The renderer and
// the kits read them to pose characters; game code only sets them.
#include <map>
#include <string>

#include "engine/component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  // True once per SetTrigger: reading it consumes it, as a state machine would.
  bool ConsumeTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;
  void SetLayerWeight(int layer, float w) { weights_[layer] = w; }
  float GetLayerWeight(int layer) const;

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, float> floats_;
  std::map<int, float> weights_;
};

}  // namespace engine
