#pragma once
// What can be hurt, whichever kit made it. A component that also inherits Damageable (on the
// object a hit lands on, or one of its parents) takes damage through it, so creatures and
// weapons of one kit hurt characters of another without knowing them.
#include "engine/math.h"

namespace engine {

class GameObject;

struct DamageInfo {
  float amount = 0;  // hit points, positive
  Vec3 point{0, 0, 0};
  Vec3 direction{0, 0, 0};
  float impulse = 0;
  GameObject* source = nullptr;  // who dealt it, if anyone
};

class Damageable {
 public:
  virtual ~Damageable() = default;
  virtual bool IsAlive() const = 0;
  virtual void ReceiveDamage(const DamageInfo& damage) = 0;
};

}  // namespace engine
