#include "platform/buffered_settings_store.h"

#include <utility>
#include <vector>

namespace platform {

BufferedSettingsStore::BufferedSettingsStore(std::shared_ptr<SettingsStore> store)
    : store_(std::move(store)) {}

std::optional<int> BufferedSettingsStore::Find(std::string_view key) {
  if (const auto it = held_.find(key); it != held_.end()) return it->second;
  return store_->Find(key);
}

CommitResult BufferedSettingsStore::Commit(std::span<const SettingWrite> writes) {
  if (writes.empty()) return CommitResult::Done;
  if (held_.empty()) {
    const CommitResult result = store_->Commit(writes);
    if (result == CommitResult::Done) return result;
    for (const SettingWrite& w : writes) held_.insert_or_assign(w.key, w.value);
    last_ = result;
    why_ = store_->WhyNotDone();
    if (result == CommitResult::Busy) {
      if (busy_since_ < 0) busy_since_ = now_;
    } else {
      refused_at_ = now_;
      Tell(Trouble::Refused);
    }
    return CommitResult::Kept;
  }
  for (const SettingWrite& w : writes) held_.insert_or_assign(w.key, w.value);
  return TryHeld() == CommitResult::Done ? CommitResult::Done : CommitResult::Kept;
}

void BufferedSettingsStore::Retry(double now) {
  now_ = now;
  if (held_.empty()) return;
  if (last_ != CommitResult::Busy && now_ - refused_at_ < kRetryRefusedEvery) return;
  TryHeld();
  if (!held_.empty() && last_ == CommitResult::Busy && busy_since_ >= 0 &&
      now_ - busy_since_ >= kTellBusyAfter)
    Tell(Trouble::Busy);
}

CommitResult BufferedSettingsStore::TryHeld() {
  std::vector<SettingWrite> writes;
  writes.reserve(held_.size());
  for (const auto& [key, value] : held_) writes.push_back({key, value});
  const CommitResult result = store_->Commit(writes);
  if (result == CommitResult::Done) {
    held_.clear();
    last_ = CommitResult::Done;
    why_.clear();
    busy_since_ = refused_at_ = -1;
    if (told_) {
      told_ = false;
      if (on_trouble_) on_trouble_(Trouble::Recovered, {});
    }
    return result;
  }
  why_ = store_->WhyNotDone();
  if (result == CommitResult::Busy) {
    if (busy_since_ < 0) busy_since_ = now_;
  } else {
    refused_at_ = now_;
    Tell(Trouble::Refused);
  }
  last_ = result;
  return result;
}

void BufferedSettingsStore::Tell(Trouble trouble) {
  if (told_) return;
  told_ = true;
  if (on_trouble_) on_trouble_(trouble, why_);
}

}  // namespace platform
