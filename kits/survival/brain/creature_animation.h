#pragma once
// The creature's animation as its brain uses it: parameters are set only when the creature's
// animation controller has them, so one action serves bodies with and without, say, "Run".
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace survival {

class CreatureAnimation : public engine::Component {
 public:
  // The Animator on this object or below it (null when there is none).
  engine::Animator* Animator();
  bool HasParameter(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  bool GetBool(const std::string& name);
  void SetLayerWeight(int layer, float weight);

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace survival
