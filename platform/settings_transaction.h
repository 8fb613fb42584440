#pragma once
// Writes gathered here reach the store in one commit, all or none, when Apply() runs; a
// transaction dropped without Apply() writes nothing. Reads see the transaction's own writes
// first. Every change that spends or pays goes through one, so a crash or a refused write can
// never keep half of it (the coins taken and the character still locked):
//
//   platform::SettingsTransaction buy(store);
//   settings::kCoins.Set(buy, coins - price);
//   settings::kCurrentUnlock.Set(buy, index, true);
//   buy.Apply();
#include <vector>

#include "platform/settings_store.h"

namespace platform {

class SettingsTransaction final : public SettingsStore {
 public:
  explicit SettingsTransaction(SettingsStore& store) : store_(store) {}
  SettingsTransaction(const SettingsTransaction&) = delete;
  SettingsTransaction& operator=(const SettingsTransaction&) = delete;

  std::optional<int> Find(std::string_view key) override;
  // Gathers the writes; nothing reaches the store before Apply().
  CommitResult Commit(std::span<const SettingWrite> writes) override;
  std::string WhyNotDone() const override { return store_.WhyNotDone(); }

  // Sends every gathered write to the store as one commit and forgets them.
  CommitResult Apply();
  bool empty() const { return writes_.empty(); }

 private:
  SettingsStore& store_;
  std::vector<SettingWrite> writes_;
};

}  // namespace platform
