#include "frontend/coins_balance.h"

#include "engine/engine.h"
#include "platform/settings_keys.h"

namespace frontend {

int CoinBalance() {
  return platform::settings::kCoins.Get(engine::Engine::Get().settings());
}

void SetCoinBalance(int coins) {
  platform::settings::kCoins.Set(engine::Engine::Get().settings(), coins);
}

std::string CoinBalanceText() {
  return std::to_string(CoinBalance());
}

}  // namespace frontend
