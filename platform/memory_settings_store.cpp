#include "platform/memory_settings_store.h"

#include <utility>

namespace platform {

std::optional<int> MemorySettingsStore::Find(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

CommitResult MemorySettingsStore::Commit(std::span<const SettingWrite> writes) {
  if (refusal_ != CommitResult::Done) return refusal_;
  for (const SettingWrite& w : writes) {
    if (w.value)
      values_.insert_or_assign(w.key, *w.value);
    else if (const auto it = values_.find(w.key); it != values_.end())
      values_.erase(it);
  }
  ++commits_;
  return CommitResult::Done;
}

std::vector<std::string> MemorySettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

void MemorySettingsStore::RefuseCommits(CommitResult result, std::string why) {
  refusal_ = result;
  refusal_why_ = std::move(why);
}

}  // namespace platform
