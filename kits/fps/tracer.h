#pragma once
// The short-lived streak a projectile leaves; removes its object after `lifetime` seconds.
#include "engine/component.h"

namespace fps {

class Tracer : public engine::Component {
 public:
  float lifetime = 0.06f;
  void OnUpdate() override;

 private:
  float age_ = 0;
};

}  // namespace fps
