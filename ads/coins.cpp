#include "ads/coins.h"

#include <climits>

int AddCoins(platform::SettingsStore& settings, int amount) {
  const long long sum = static_cast<long long>(settings.GetInt("Coins", 0)) + amount;
  const int balance = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
  settings.SetInt("Coins", balance);
  return balance;
}
