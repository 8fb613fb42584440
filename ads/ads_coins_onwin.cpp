#include "ads/ads_coins_onwin.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/settings_keys.h"
#include "session/win_bonus.h"

void adsCoins_onwin::OnEnable() {
  platform::SettingsStore& settings = engine().settings();
  const int before = platform::settings::kCoins.Get(settings);
  engine::log::Info(std::to_string(before));
  engine::log::Info(std::to_string(win_bonus::PayOnShow(settings, kBonusCoins)));
}
