#pragma once
// A settings store that lives in memory only: the same answers as the SQLite store without a
// database, for tests and for an engine that was given no store. Nothing outlives the object.
#include <map>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<int> Find(std::string_view key) override;
  CommitResult Commit(std::span<const SettingWrite> writes) override;
  std::string WhyNotDone() const override { return refusal_why_; }

  // Every stored key, in byte order (tests check that only registered keys are written).
  std::vector<std::string> Keys() const;
  // Makes every later commit end with `result` and write nothing, as a locked, full or
  // read-only database would (Done again lets commits through); for tests of the callers.
  void RefuseCommits(CommitResult result, std::string why = {});
  int commits() const { return commits_; }  // commits that stored their writes

 private:
  std::map<std::string, int, std::less<>> values_;
  CommitResult refusal_ = CommitResult::Done;
  std::string refusal_why_;
  int commits_ = 0;
};

}  // namespace platform
