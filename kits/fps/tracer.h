#pragma once
// The streak a projectile leaves: a short glowing dash that flies from the muzzle to where the
// shot went within `lifetime` seconds, then removes its object.
#include "engine/component.h"
#include "engine/math.h"

namespace fps {

class Tracer : public engine::Component {
 public:
  float lifetime = 0.08f;
  engine::Vec3 from{0, 0, 0}, to{0, 0, 1};
  float dashLength = 2.5f;  // metres, at most the whole way
  void OnUpdate() override;

 private:
  float age_ = 0;
};

}  // namespace fps
