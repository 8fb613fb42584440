#pragma once
// The blackboard of one living entity (the player, each creature). Components on the entity
// never call each other: they watch and set the hub's members. Every piece of state is an
// observed value, every verb a try-action or activity, every happening a signal. The hub itself
// holds no logic beyond creating its members, which live as long as it does, so components may
// keep references to them.
//
// The hub also keeps a table of its members by name, in declaration order, so scripts and the
// debug inspector can read them ("Health" -> 100).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "kits/survival/primitives/member_reading.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/try_action.h"

namespace survival_kit {

class EntityEventHub;

// One change of health, passed by reference to the tryer and then to the listeners.
struct HealthChangeData {
  float Delta = 0;                      // negative for damage
  engine::Ref<EntityEventHub> Damager;  // the entity that caused it, or none
  engine::Vec3 HitPoint{0, 0, 0};       // zero: no point of origin
  engine::Vec3 HitDirection{0, 0, 0};
  float HitImpulse = 0;
  engine::Ref<engine::Collider> HitCollider;  // the collider that was struck, or none

  // A change of `delta` from `hitPoint` (zero: no point of origin), with nothing else known.
  static HealthChangeData Of(float delta, engine::Vec3 hitPoint = {0, 0, 0}) {
    HealthChangeData d;
    d.Delta = delta;
    d.HitPoint = hitPoint;
    return d;
  }
};

class EntityEventHub : public engine::Component {
 public:
  struct MemberEntry {
    std::string name;
    MemberKind kind;
    std::function<MemberReading()> read;
  };

  EntityEventHub();

  ObservedValue<float> Health{100.f};
  TryAction<HealthChangeData> ChangeHealth;
  ObservedValue<bool> IsGrounded{true};
  ObservedValue<engine::Vec3> Velocity{engine::Vec3(0, 0, 0)};
  Signal<float> Land;
  Signal<> Death;
  Signal<> Respawn;

  // Every member, base members first, in declaration order.
  const std::vector<MemberEntry>& Members() const { return members_; }
  // A member's current reading by its name; none for a name the hub does not have.
  std::optional<MemberReading> ReadMember(std::string_view name) const;
  std::optional<MemberKind> KindOfMember(std::string_view name) const;

 protected:
  template <class M>
  void RegisterMember(std::string name, const M& member) {
    members_.push_back({std::move(name), KindOf(member), [&member] { return Read(member); }});
  }

 private:
  std::vector<MemberEntry> members_;
};

}  // namespace survival_kit
