#include "kits/survival/brain/state_table.h"

namespace survival {

const StateValue* StateTable::Find(std::string_view key) const {
  auto it = facts_.find(key);
  return it == facts_.end() ? nullptr : &it->second;
}

bool StateTable::GetBool(std::string_view key, bool fallback) const {
  const StateValue* v = Find(key);
  if (!v) return fallback;
  const bool* b = std::get_if<bool>(v);
  return b ? *b : fallback;
}

bool StateTable::Holds(std::string_view key, const StateValue& value) const {
  const StateValue* v = Find(key);
  if (v) return *v == value;
  const bool* b = std::get_if<bool>(&value);
  return b && !*b;
}

bool StateTable::Satisfies(const StateTable& conditions) const {
  return Unmet(conditions) == 0;
}

int StateTable::Unmet(const StateTable& conditions) const {
  int unmet = 0;
  for (const auto& [key, value] : conditions)
    if (!Holds(key, value)) ++unmet;
  return unmet;
}

void StateTable::Apply(const StateTable& effects) {
  for (const auto& [key, value] : effects) facts_[key] = value;
}

}  // namespace survival
