#include "kits/survival/hub/entity_event_hub.h"

namespace survival_kit {

EntityEventHub::EntityEventHub() {
  RegisterMember("Health", Health);
  RegisterMember("ChangeHealth", ChangeHealth);
  RegisterMember("IsGrounded", IsGrounded);
  RegisterMember("Velocity", Velocity);
  RegisterMember("Land", Land);
  RegisterMember("Death", Death);
  RegisterMember("Respawn", Respawn);
}

std::optional<MemberReading> EntityEventHub::ReadMember(std::string_view name) const {
  for (const MemberEntry& m : members_)
    if (m.name == name) return m.read();
  return std::nullopt;
}

std::optional<MemberKind> EntityEventHub::KindOfMember(std::string_view name) const {
  for (const MemberEntry& m : members_)
    if (m.name == name) return m.kind;
  return std::nullopt;
}

}  // namespace survival_kit
