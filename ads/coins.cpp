#include "ads/coins.h"

#include "platform/settings_keys.h"

int AddCoins(platform::SettingsStore& settings, int amount) {
  return platform::settings::kCoins.Add(settings, amount);
}
