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
  /* Set once the player picks a preset: the window stops lowering it for slow frames. */       \
  X(kGraphicsQualityChosen, FlagSetting, "GraphicsQualityChosen", false)                        \
  /* How hard hits shake the view, in percent (0: not at all). */                               \
  X(kScreenShake,     IntSetting,  "ScreenShake",       100, 0, 100)                             \
  /* Look speed of each device across and up/down, in percent, on top of LookSensitivity. */    \
  X(kLookTouchX,      IntSetting,  "LookTouchX",        100, 10, 500)                            \
  X(kLookTouchY,      IntSetting,  "LookTouchY",        100, 10, 500)                            \
  X(kLookMouseX,      IntSetting,  "LookMouseX",        100, 10, 500)                            \
  X(kLookMouseY,      IntSetting,  "LookMouseY",        100, 10, 500)                            \
  X(kLookPadX,        IntSetting,  "LookPadX",          100, 10, 500)                            \
  X(kLookPadY,        IntSetting,  "LookPadY",          100, 10, 500)                            \
  /* Up/down look turned over for one device (InvertLook turns it over for all). */             \
  X(kInvertTouch,     FlagSetting, "InvertLookTouch",   false)                                   \
  X(kInvertMouse,     FlagSetting, "InvertLookMouse",   false)                                   \
  X(kInvertPad,       FlagSetting, "InvertLookPad",     false)                                   \
  /* Look slows while the aim point is on a creature; fire while it rests on one; rumble. */    \
  X(kAimAssist,       FlagSetting, "AimAssist",         true)                                    \
  X(kAutoFire,        FlagSetting, "AutoFire",          false)                                   \
  X(kVibration,       FlagSetting, "Vibration",         true)                                    \
  /* Volumes in percent. Master scales every bus; the mute toggle ("Muted") still silences */  \
  /* everything on top of it. */                                                               \
  X(kMasterVolume,    IntSetting,  "MasterVolume",      100, 0, 100)                             \
  X(kMusicVolume,     IntSetting,  "MusicVolume",       100, 0, 100)                             \
  X(kEffectsVolume,   IntSetting,  "EffectsVolume",     100, 0, 100)                             \
  X(kInterfaceVolume, IntSetting,  "InterfaceVolume",   100, 0, 100)                             \
  /* Frames a second at most: 0 thirty, 1 sixty, 2 as many as the screen takes. */              \
  X(kFrameCap,        IntSetting,  "FrameCap",          1, 0, 2, OutOfRange::Default)            \
  /* The frame-time readout in a corner of play. */                                            \
  X(kFrameTimeShown,  FlagSetting, "FrameTimeShown",    false)                                   \
  /* Text size: 0 small, 1 normal, 2 large. */                                                 \
  X(kTextSize,        IntSetting,  "TextSize",          1, 0, 2)                                 \
  /* Colours and shapes told apart without red and green; captions of sounds that matter; */   \
  /* no full-screen flashes. */                                                                \
  X(kColourSafe,      FlagSetting, "ColourSafePalette", false)                                   \
  X(kCaptions,        FlagSetting, "Captions",          false)                                   \
  X(kReducedFlashes,  FlagSetting, "ReducedFlashes",    false)                                   \
  /* The on-screen controls: opacity in percent; per screen shape (index: shape x 100 + the */ \
  /* control's slot, kits/touch/layout_tweaks.h) a move in thousandths of the screen and a  */ \
  /* size in percent; per shape (0 landscape, 1 portrait) the left-handed mirror. */           \
  X(kTouchOpacity,    IntSetting,  "TouchOpacity",      70, 20, 100)                             \
  X(kTouchMoveX,      IndexedInt,  "TouchMoveX",        0, -1000, 1000)                          \
  X(kTouchMoveY,      IndexedInt,  "TouchMoveY",        0, -1000, 1000)                          \
  X(kTouchSize,       IndexedInt,  "TouchSize",         100, 50, 200)                            \
  X(kTouchLeftHanded, IndexedFlag, "TouchLeftHanded",   false)                                   \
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
