#include "session/win_bonus.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "platform/settings_keys.h"
#include "platform/settings_transaction.h"

namespace win_bonus {

using platform::settings::kCoins;
using platform::settings::kWinBonusLevel;
using platform::settings::kWinBonusOwed;

void Owe(platform::SettingsStore& settings, int amount, int saved_level) {
  platform::SettingsTransaction owe(settings);
  kWinBonusOwed.Set(owe, amount);
  kWinBonusLevel.Set(owe, std::max(0, saved_level));
  owe.Apply();
}

int PayOnShow(platform::SettingsStore& settings, int amount) {
  platform::SettingsTransaction pay(settings);
  const int balance = kCoins.Add(pay, amount);
  const int owed = kWinBonusOwed.Get(pay);
  if (owed > amount) {
    kWinBonusOwed.Set(pay, owed - amount);
  } else if (owed > 0 || kWinBonusLevel.Stored(pay)) {
    kWinBonusOwed.Clear(pay);
    kWinBonusLevel.Clear(pay);
  }
  pay.Apply();
  return balance;
}

void Forgo(platform::SettingsStore& settings) {
  if (!kWinBonusOwed.Stored(settings) && !kWinBonusLevel.Stored(settings)) return;
  platform::SettingsTransaction forgo(settings);
  kWinBonusOwed.Clear(forgo);
  kWinBonusLevel.Clear(forgo);
  forgo.Apply();
}

void SettleAtStart(platform::SettingsStore& settings, int unlocked_level) {
  const int owed = kWinBonusOwed.Get(settings);
  if (owed <= 0) {
    if (kWinBonusLevel.Stored(settings)) kWinBonusLevel.Clear(settings);
    return;
  }
  const int needs = kWinBonusLevel.Get(settings);
  platform::SettingsTransaction settle(settings);
  const bool saved = needs <= unlocked_level;
  if (saved) kCoins.Add(settle, owed);
  kWinBonusOwed.Clear(settle);
  kWinBonusLevel.Clear(settle);
  settle.Apply();
  if (saved)
    engine::log::Info("Win bonus of " + std::to_string(owed) +
                      " coins paid: the last run ended before its dialog showed");
  else
    engine::log::Warning("Win bonus of " + std::to_string(owed) +
                         " coins dropped: its win never reached the save file");
}

int Owed(platform::SettingsStore& settings) {
  return kWinBonusOwed.Get(settings);
}

}  // namespace win_bonus
