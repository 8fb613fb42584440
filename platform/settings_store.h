#pragma once
// A persistent key-value store of integers. A commit applies all of its writes or none of them,
// and is durable before the call returns.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// One write of a commit: a value to store, or (no value) a key to delete.
struct SettingWrite {
  std::string key;
  std::optional<int> value;
};

enum class CommitResult {
  Done,    // every write is stored
  Busy,    // another process holds the store for now: nothing was written, try again later
  Failed,  // the store refused (read-only, full, damaged): nothing was written
  Kept,    // not stored yet, but held and tried again later (a store that buffers writes)
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<int> Find(std::string_view key) = 0;
  // Applies `writes` in order, all of them or none.
  virtual CommitResult Commit(std::span<const SettingWrite> writes) = 0;
  // Why the last commit that did not end Done ended so ("" when the store cannot tell).
  virtual std::string WhyNotDone() const { return {}; }

  int GetInt(std::string_view key, int default_value = 0) {
    return Find(key).value_or(default_value);
  }
  bool HasKey(std::string_view key) { return Find(key).has_value(); }
  // One write in a commit of its own.
  CommitResult SetInt(std::string_view key, int value) {
    const SettingWrite write{std::string(key), value};
    return Commit({&write, 1});
  }
  CommitResult DeleteKey(std::string_view key) {
    const SettingWrite write{std::string(key), std::nullopt};
    return Commit({&write, 1});
  }
};

}  // namespace platform
