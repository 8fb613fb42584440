#pragma once
// Every key of the settings store, one line each: the name code uses, its type, the stored key
// and what setting.h needs to know of it (default, then for numbers the range, then what a read
// makes of a stored value outside it). The stored keys are part of every player's settings
// file: never rename one, add a new key instead.
//
// To add a key, add one line to EMBERWILD_SETTINGS; it becomes platform::settings::kName and
// an entry of kAll.
#include <array>
#include <climits>
#include <string_view>

#include "platform/setting.h"

// clang-format off
#define EMBERWILD_SETTINGS(X)                                                                     \
  /* The player's coin balance. */                                                               \
  X(kCoins,           IntSetting,  "Coins",             0, 0, INT_MAX)                           \
  /* Character N bought (1) or still locked (0). */                                              \
  X(kCurrentUnlock,   IndexedFlag, "current_unlock",    false, OutOfRange::Default)             \
  /* The sound toggle of the menus: every bus silent while on. */                               \
  X(kMuted,           FlagSetting, "Muted",             false)                                   \
  /* Rewarded-video outcome waiting to be shown: 0 none, 1 paid, 2 failed to play. */           \
  X(kReward,          IntSetting,  "reward",            0, 0, 2, OutOfRange::Default)            \
  /* The mission's kill counter. */                                                              \
  X(kCount,           IntSetting,  "count",             0, 0, INT_MAX)                           \
  /* The in-game menu's game mode: 0 story, 1 faction war, 2 wave survival. */                   \
  X(kGameType,        IntSetting,  "Game Type",         0, 0, 2, OutOfRange::Default)            \
  /* Look speed of mouse, touch and stick, in percent. */                                        \
  X(kLookSensitivity, IntSetting,  "LookSensitivity",   100, 10, 500)                            \
  X(kInvertLook,      FlagSetting, "InvertLook",        false)                                   \
  /* The renderer's quality preset: 0 low, 1 medium, 2 high (engine/render_quality.h). */     \
  X(kGraphicsQuality, IntSetting,  "GraphicsQuality",   2, 0, 2, OutOfRange::Default)            \
  /* How hard hits shake the view, in percent (0: not at all). */                               \
  X(kScreenShake,     IntSetting,  "ScreenShake",       100, 0, 100)                             \
  /* The ads SDK's privacy state: the consent status (its ConsentStatus) and forced GDPR. */    \
  X(kAdsConsent,      IntSetting,  "adsdk.consent",     0, 0, 4, OutOfRange::Default)            \
  X(kAdsGdprForced,   FlagSetting, "adsdk.gdpr_forced", false)                                 \
  /* The win dialog's bonus, owed from the win until the dialog pays it, and the unlocked */     \
  /* level count the win's save holds (0: the win saves nothing); see session/win_bonus.h. */    \
  X(kWinBonusOwed,    IntSetting,  "WinBonusOwed",      0, 0, INT_MAX)                           \
  X(kWinBonusLevel,   IntSetting,  "WinBonusLevel",     0, 0, INT_MAX)
// clang-format on

namespace platform::settings {

#define EW_SETTING_DEFINE(name, type, ...) inline constexpr type name{__VA_ARGS__};
EMBERWILD_SETTINGS(EW_SETTING_DEFINE)
#undef EW_SETTING_DEFINE

#define EW_SETTING_INFO(name, type, ...) name.info(),
inline constexpr std::array kAll = {EMBERWILD_SETTINGS(EW_SETTING_INFO)};
#undef EW_SETTING_INFO

// The registered key a stored key belongs to, or null.
constexpr const SettingInfo* Find(std::string_view stored_key) {
  for (const SettingInfo& info : kAll)
    if (info.Names(stored_key)) return &info;
  return nullptr;
}

}  // namespace platform::settings
