#pragma once
// A creature's facts about the world, by name ("Player in sight" -> true). Planning compares
// tables: an action's preconditions hold in a state, its effects change it, a goal is met.
#include <map>
#include <string>
#include <variant>

namespace survival {

using StateValue = std::variant<bool, int, float, std::string>;

class StateTable {
 public:
  using Map = std::map<std::string, StateValue, std::less<>>;

  void Set(const std::string& key, StateValue value) { facts_[key] = std::move(value); }
  void Remove(const std::string& key) { facts_.erase(key); }
  void Clear() { facts_.clear(); }
  const StateValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The bool stored under `key`; `fallback` when there is none or it is not a bool.
  bool GetBool(std::string_view key, bool fallback = false) const;
  // The fact holds with exactly this value. A missing fact holds as false, so "X -> false"
  // needs no entry.
  bool Holds(std::string_view key, const StateValue& value) const;
  // Every entry of `conditions` holds here.
  bool Satisfies(const StateTable& conditions) const;
  // How many entries of `conditions` do not hold here.
  int Unmet(const StateTable& conditions) const;
  // Writes every entry of `effects` over this table.
  void Apply(const StateTable& effects);

  size_t size() const { return facts_.size(); }
  bool empty() const { return facts_.empty(); }
  Map::const_iterator begin() const { return facts_.begin(); }
  Map::const_iterator end() const { return facts_.end(); }
  friend bool operator==(const StateTable&, const StateTable&) = default;

 private:
  Map facts_;
};

}  // namespace survival
