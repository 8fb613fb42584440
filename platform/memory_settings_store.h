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
  int GetInt(std::string_view key, int default_value = 0) override;
  std::optional<int> Find(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;

  // Every stored key, in byte order (tests check that only registered keys are written).
  std::vector<std::string> Keys() const;

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
