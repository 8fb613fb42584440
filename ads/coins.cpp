#include "ads/coins.h"

#include <climits>

#include "platform/settings_keys.h"

int AddCoins(platform::SettingsStore& settings, int amount) {
  const long long sum = static_cast<long long>(platform::settings::kCoins.Get(settings)) + amount;
  const int balance = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
  platform::settings::kCoins.Set(settings, balance);
  return balance;
}
