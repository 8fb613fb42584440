#pragma once
// A persistent key-value store of integers. Every write is durable before the call returns.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int GetInt(std::string_view key, int default_value = 0) = 0;
  virtual std::optional<int> Find(std::string_view key) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  bool HasKey(std::string_view key) { return Find(key).has_value(); }
};

}  // namespace platform
