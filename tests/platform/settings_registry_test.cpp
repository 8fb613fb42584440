// The registry's keys keep the stored names players' files already hold, and reads never hand
// out a value outside a key's range.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "platform/memory_settings_store.h"
#include "platform/settings_keys.h"

namespace platform {
namespace {

using namespace platform::settings;

TEST(SettingsRegistry, KeysKeepTheirStoredNamesAndDefaults) {
  struct Case {
    SettingInfo info;
    std::string_view key;
    int fallback;
  };
  const Case cases[] = {
      {kCoins.info(), "Coins", 0},
      {kCurrentUnlock.info(), "current_unlock", 0},
      {kMuted.info(), "Muted", 0},
      {kReward.info(), "reward", 0},
      {kCount.info(), "count", 0},
      {kGameType.info(), "Game Type", 0},
      {kLookSensitivity.info(), "LookSensitivity", 100},
      {kInvertLook.info(), "InvertLook", 0},
      {kGraphicsQuality.info(), "GraphicsQuality", 2},
      {kGraphicsQualityChosen.info(), "GraphicsQualityChosen", 0},
      {kScreenShake.info(), "ScreenShake", 100},
      {kLookTouchX.info(), "LookTouchX", 100},
      {kLookTouchY.info(), "LookTouchY", 100},
      {kLookMouseX.info(), "LookMouseX", 100},
      {kLookMouseY.info(), "LookMouseY", 100},
      {kLookPadX.info(), "LookPadX", 100},
      {kLookPadY.info(), "LookPadY", 100},
      {kInvertTouch.info(), "InvertLookTouch", 0},
      {kInvertMouse.info(), "InvertLookMouse", 0},
      {kInvertPad.info(), "InvertLookPad", 0},
      {kAimAssist.info(), "AimAssist", 1},
      {kAutoFire.info(), "AutoFire", 0},
      {kVibration.info(), "Vibration", 1},
      {kMasterVolume.info(), "MasterVolume", 100},
      {kMusicVolume.info(), "MusicVolume", 100},
      {kEffectsVolume.info(), "EffectsVolume", 100},
      {kInterfaceVolume.info(), "InterfaceVolume", 100},
      {kFrameCap.info(), "FrameCap", 1},
      {kFrameTimeShown.info(), "FrameTimeShown", 0},
      {kTextSize.info(), "TextSize", 1},
      {kColourSafe.info(), "ColourSafePalette", 0},
      {kCaptions.info(), "Captions", 0},
      {kReducedFlashes.info(), "ReducedFlashes", 0},
      {kTouchOpacity.info(), "TouchOpacity", 70},
      {kTouchMoveX.info(), "TouchMoveX", 0},
      {kTouchMoveY.info(), "TouchMoveY", 0},
      {kTouchSize.info(), "TouchSize", 100},
      {kTouchLeftHanded.info(), "TouchLeftHanded", 0},
      {kAdsConsent.info(), "adsdk.consent", 0},
      {kAdsGdprForced.info(), "adsdk.gdpr_forced", 0},
      {kWinBonusOwed.info(), "WinBonusOwed", 0},
      {kWinBonusLevel.info(), "WinBonusLevel", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.info.key, c.key);
    EXPECT_EQ(c.info.fallback, c.fallback) << c.key;
  }
  EXPECT_EQ(kCurrentUnlock.Key(3), "current_unlock3");
  EXPECT_EQ(kTouchMoveX.Key(102), "TouchMoveX102");
  EXPECT_EQ(std::size(cases), kAll.size()) << "a key was added: list its stored name here";
}

TEST(SettingsRegistry, EveryStoredKeyBelongsToOneEntryAtMost) {
  std::set<std::string_view> names;
  for (const SettingInfo& info : kAll) {
    EXPECT_TRUE(names.insert(info.key).second) << info.key;
    const std::string sample = info.indexed ? std::string(info.key) + "7" : std::string(info.key);
    EXPECT_EQ(Find(sample), &info) << sample;
    EXPECT_LE(info.min, info.fallback) << info.key;
    EXPECT_GE(info.max, info.fallback) << info.key;
  }
  for (const char* stranger : {"current_unlock", "current_unlockx", "current_unlock01",
                               "current_unlock-1", "coins", "Coins ", "Muted2", ""})
    EXPECT_EQ(Find(stranger), nullptr) << stranger;
}

TEST(SettingsRegistry, ReadsHoldStoredValuesToTheRange) {
  MemorySettingsStore store;
  struct Case {
    const IntSetting& setting;
    int stored;
    int read;
  };
  const Case cases[] = {
      {kLookSensitivity, 150, 150},
      {kLookSensitivity, 0, 10},  // a slider clamps
      {kLookSensitivity, 100000, 500},
      {kCoins, INT_MAX, INT_MAX},  //
      {kCoins, -5, 0},
      {kGameType, 2, 2},          // a choice falls back
      {kGraphicsQuality, -1, 2},  // a preset falls back to the default
      {kScreenShake, 250, 100},
      {kGameType, 7, 0},
      {kAdsConsent, 99, 0},  //
      {kReward, -1, 0},
  };
  for (const Case& c : cases) {
    store.SetInt(c.setting.key(), c.stored);
    EXPECT_EQ(c.setting.Get(store), c.read) << c.setting.key() << " " << c.stored;
    EXPECT_EQ(c.setting.Stored(store), c.stored);
  }
  // A write is held to the range too, so the store never holds what a read would refuse.
  kLookSensitivity.Set(store, 9000);
  EXPECT_EQ(store.Find("LookSensitivity"), 500);
  kCount.Clear(store);
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_EQ(kCount.Get(store), 0);
}

TEST(SettingsRegistry, FlagsToggleAndIndexedFlagsAreIndependent) {
  MemorySettingsStore store;
  EXPECT_FALSE(kMuted.Get(store));
  EXPECT_TRUE(kMuted.Toggle(store));
  EXPECT_EQ(store.Find("Muted"), 1);
  EXPECT_FALSE(kMuted.Toggle(store));
  EXPECT_EQ(store.Find("Muted"), 0);
  store.SetInt("Muted", 5);  // any other value reads as on, as the mute toggle always did
  EXPECT_TRUE(kMuted.Get(store));

  kCurrentUnlock.Set(store, 2, true);
  EXPECT_TRUE(kCurrentUnlock.Get(store, 2));
  EXPECT_FALSE(kCurrentUnlock.Get(store, 1));
  EXPECT_EQ(store.Find("current_unlock2"), 1);
  store.SetInt("current_unlock1", 2);  // only 1 unlocks a character
  EXPECT_FALSE(kCurrentUnlock.Get(store, 1));

  // Indexed numbers hold each index to the range on its own.
  store.SetInt("TouchSize4", 10);
  EXPECT_EQ(kTouchSize.Get(store, 4), 50);
  EXPECT_EQ(kTouchSize.Get(store, 5), 100);
  kTouchSize.Set(store, 5, 9999);
  EXPECT_EQ(store.Find("TouchSize5"), 200);
}

}  // namespace
}  // namespace platform
