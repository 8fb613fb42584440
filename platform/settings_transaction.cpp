#include "platform/settings_transaction.h"

#include <utility>

namespace platform {

std::optional<int> SettingsTransaction::Find(std::string_view key) {
  for (auto it = writes_.rbegin(); it != writes_.rend(); ++it)
    if (it->key == key) return it->value;
  return store_.Find(key);
}

CommitResult SettingsTransaction::Commit(std::span<const SettingWrite> writes) {
  writes_.insert(writes_.end(), writes.begin(), writes.end());
  return CommitResult::Kept;
}

CommitResult SettingsTransaction::Apply() {
  std::vector<SettingWrite> writes = std::move(writes_);
  writes_.clear();
  if (writes.empty()) return CommitResult::Done;
  return store_.Commit(writes);
}

}  // namespace platform
