#include "frontend/coins_balance.h"

#include "engine/engine.h"
#include "platform/settings_store.h"

namespace frontend {

int CoinBalance() {
  return engine::Engine::Get().settings().GetInt(kCoinsKey, 0);
}

void SetCoinBalance(int coins) {
  engine::Engine::Get().settings().SetInt(kCoinsKey, coins);
}

std::string CoinBalanceText() {
  return std::to_string(CoinBalance());
}

}  // namespace frontend
