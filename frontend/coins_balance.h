#pragma once
// The player's coin balance as every front-end screen reads it: the settings-store integer
// "Coins" (platform::settings::kCoins), 0 when absent.
#include <string>

namespace frontend {

int CoinBalance();
void SetCoinBalance(int coins);
// The balance as the screens print it: decimal, no grouping.
std::string CoinBalanceText();

}  // namespace frontend
