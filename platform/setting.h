#pragma once
// A key of the settings store with its meaning: what the stored integer is (a number or an
// on/off flag), its default while the key is absent, and the range it is held to. Code reads
// and writes settings through these, never through a bare key string, so a misspelt key is a
// compile error and a value out of range never reaches game code.
//
//   platform::settings::kCoins.Get(store)            an int, 0 while absent
//   platform::settings::kMuted.Toggle(store)         a flag, returns the new state
//   platform::settings::kCurrentUnlock.Get(store, 2)  the flag stored as "current_unlock2"
//
// The keys themselves are listed in platform/settings_keys.h.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace platform {

// What a read makes of a stored value outside the key's range.
enum class OutOfRange {
  Clamp,    // the nearest end of the range (a slider, a balance); a flag reads any non-zero as on
  Default,  // the key's default (one of a few choices, a status, a lock)
};

enum class SettingType { Int, Flag };

// What the registry knows of a key, for lists and checks of the store.
struct SettingInfo {
  std::string_view key;  // of an indexed key, the prefix that the index follows: "current_unlock"
  SettingType type = SettingType::Int;
  int fallback = 0;
  int min = 0, max = 0;
  OutOfRange outOfRange = OutOfRange::Clamp;
  bool indexed = false;

  // A stored value as a read hands it out.
  constexpr int Hold(int stored) const {
    if (stored >= min && stored <= max) return stored;
    if (outOfRange == OutOfRange::Default) return fallback;
    return std::clamp(stored, min, max);
  }
  // Whether a stored key is this one ("current_unlock12" is the indexed key "current_unlock").
  constexpr bool Names(std::string_view stored_key) const {
    if (!indexed) return stored_key == key;
    if (stored_key.size() <= key.size() || !stored_key.starts_with(key)) return false;
    const std::string_view index = stored_key.substr(key.size());
    if (index.size() > 1 && index.front() == '0') return false;
    return std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
};

class IntSetting {
 public:
  constexpr IntSetting(std::string_view key, int fallback, int min, int max,
                       OutOfRange out_of_range = OutOfRange::Clamp)
      : info_{key, SettingType::Int, fallback, min, max, out_of_range, false} {}

  constexpr const SettingInfo& info() const { return info_; }
  constexpr std::string_view key() const { return info_.key; }
  constexpr int fallback() const { return info_.fallback; }
  constexpr bool InRange(int value) const { return value >= info_.min && value <= info_.max; }

  // The stored value held to the range; the default while absent.
  int Get(SettingsStore& store) const { return GetKey(store, info_.key); }
  // Writes the value held to the range.
  void Set(SettingsStore& store, int value) const { SetKey(store, info_.key, value); }
  // Adds `delta` to the value read and writes the sum held to the range (a balance stops at its
  // end instead of wrapping round); returns the sum written.
  int Add(SettingsStore& store, long long delta) const {
    const long long sum = static_cast<long long>(Get(store)) + delta;
    const int held = static_cast<int>(std::clamp<long long>(sum, info_.min, info_.max));
    Set(store, held);
    return held;
  }
  void Clear(SettingsStore& store) const { store.DeleteKey(info_.key); }
  // What the store holds, unchecked, for code that reports a bad value itself.
  std::optional<int> Stored(SettingsStore& store) const { return store.Find(info_.key); }

 protected:
  constexpr IntSetting(const SettingInfo& info) : info_(info) {}
  int GetKey(SettingsStore& store, std::string_view key) const {
    const std::optional<int> stored = store.Find(key);
    return stored ? info_.Hold(*stored) : info_.fallback;
  }
  void SetKey(SettingsStore& store, std::string_view key, int value) const {
    store.SetInt(key, std::clamp(value, info_.min, info_.max));
  }

  SettingInfo info_;
};

// A flag stored as 0 or 1.
class FlagSetting : protected IntSetting {
 public:
  constexpr FlagSetting(std::string_view key, bool fallback,
                        OutOfRange out_of_range = OutOfRange::Clamp)
      : IntSetting(
            SettingInfo{key, SettingType::Flag, fallback ? 1 : 0, 0, 1, out_of_range, false}) {}

  using IntSetting::Clear;
  using IntSetting::info;
  using IntSetting::key;
  bool fallback() const { return info_.fallback != 0; }

  bool Get(SettingsStore& store) const { return GetKey(store, info_.key) != 0; }
  void Set(SettingsStore& store, bool on) const { SetKey(store, info_.key, on ? 1 : 0); }
  // Flips the flag and returns its new state.
  bool Toggle(SettingsStore& store) const {
    const bool on = !Get(store);
    Set(store, on);
    return on;
  }

 protected:
  constexpr FlagSetting(const SettingInfo& info) : IntSetting(info) {}
};

// A family of numbers, one a numbered key: `prefix` followed by the index in decimal.
class IndexedInt : private IntSetting {
 public:
  constexpr IndexedInt(std::string_view prefix, int fallback, int min, int max,
                       OutOfRange out_of_range = OutOfRange::Clamp)
      : IntSetting(SettingInfo{prefix, SettingType::Int, fallback, min, max, out_of_range, true}) {}

  using IntSetting::fallback;
  using IntSetting::info;
  using IntSetting::InRange;
  std::string Key(int index) const { return std::string(info_.key) + std::to_string(index); }

  int Get(SettingsStore& store, int index) const { return GetKey(store, Key(index)); }
  void Set(SettingsStore& store, int index, int value) const { SetKey(store, Key(index), value); }
  void Clear(SettingsStore& store, int index) const { store.DeleteKey(Key(index)); }
  std::optional<int> Stored(SettingsStore& store, int index) const {
    return store.Find(Key(index));
  }
};

// A family of flags, one a numbered key: `prefix` followed by the index in decimal.
class IndexedFlag : private FlagSetting {
 public:
  constexpr IndexedFlag(std::string_view prefix, bool fallback,
                        OutOfRange out_of_range = OutOfRange::Clamp)
      : FlagSetting(
            SettingInfo{prefix, SettingType::Flag, fallback ? 1 : 0, 0, 1, out_of_range, true}) {}

  using FlagSetting::fallback;
  using FlagSetting::info;
  std::string Key(int index) const { return std::string(info_.key) + std::to_string(index); }

  bool Get(SettingsStore& store, int index) const { return GetKey(store, Key(index)) != 0; }
  void Set(SettingsStore& store, int index, bool on) const {
    SetKey(store, Key(index), on ? 1 : 0);
  }
  void Clear(SettingsStore& store, int index) const { store.DeleteKey(Key(index)); }
};

}  // namespace platform
