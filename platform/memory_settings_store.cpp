#include "platform/memory_settings_store.h"

namespace platform {

int MemorySettingsStore::GetInt(std::string_view key, int default_value) {
  return Find(key).value_or(default_value);
}

std::optional<int> MemorySettingsStore::Find(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemorySettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace platform
