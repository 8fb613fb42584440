#include "frontend/player_selection.h"

#include <algorithm>

#include "ads/coins.h"
#include "engine/log.h"
#include "frontend/ad_calls.h"
#include "frontend/coins_balance.h"
#include "frontend/scene_start.h"
#include "platform/settings_keys.h"
#include "platform/settings_transaction.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"

namespace {

constexpr int kDebugGrant = 6000;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetFill(const engine::Ref<engine::UiImage>& bar, int value) {
  if (bar) bar->fillAmount = static_cast<float>(value) / 100.f;
}

}  // namespace

void PlayerSelection::OnStart() {
  platform::SettingsStore& store = engine().settings();
  for (int i = 0; i < kLoggedCharacters; ++i)
    engine::log::Info(std::to_string(platform::settings::kCurrentUnlock.Get(store, i) ? 1 : 0) +
                      "hhhhhhhhhh" + std::to_string(i));
  if (add_coins_here_deafult) AddCoins(store, kDebugGrant);  // stops at the largest balance
  frontend::RestoreTimeAndSound(engine());
  if (Selection_UI.FillBar) Selection_UI.FillBar->SetValue(0);
  SetActive(Selection_UI.LoadingScreen, false);
  if (!GameManager::Instance().Initialized) InitializeGame();
  GetPlayerInfo();
}

void PlayerSelection::SetPlayButtons(bool locked) {
  if (Selection_UI.PlayBtn) Selection_UI.PlayBtn->gameObject().SetActive(!locked);
  if (Selection_UI.Buy) Selection_UI.Buy->gameObject().SetActive(locked);
}

void PlayerSelection::GetPlayerInfo() {
  if (Players.empty()) {
    engine::log::Error("PlayerSelection: no characters configured");
    return;
  }
  const int count = static_cast<int>(Players.size());
  if (current < 0 || current >= count) {
    // Only the paging controls change `current`, and they hide at the ends; a scene that
    // shows them anyway must not take the screen past the roster.
    engine::log::Warning("PlayerSelection: character " + std::to_string(current) +
                         " is outside the roster");
    current = std::clamp(current, 0, count - 1);
  }

  for (auto& bg : Press_bg) SetActive(bg, false);
  if (current < static_cast<int>(Press_bg.size())) SetActive(Press_bg[current], true);

  platform::SettingsStore& store = engine().settings();
  for (int i = 0; i < count; ++i)
    if (platform::settings::kCurrentUnlock.Get(store, i)) Players[i].Locked = false;

  for (int i = 0; i < count; ++i) SetActive(Players[i].PlayerObject, i == current);

  const PlayerAttributes& shown = Players[current];
  SetFill(Selection_UI.Speed_Bar, shown.Speed);
  SetFill(Selection_UI.Handling_Bar, shown.Handling);
  SetFill(Selection_UI.Acceleration_Bar, shown.Acceleration);
  SetFill(Selection_UI.Acceleration_Bar1, shown.Acceleration1);

  for (auto& p : Players) {
    SetActive(p.Unlock_at, false);
    SetActive(p.Unlock_coins, false);
  }

  SetPlayButtons(shown.Locked);
  if (shown.Locked) {
    if (Price_show) Price_show->text = std::to_string(shown.price);
    SetActive(shown.Unlock_at, true);
    SetActive(shown.Unlock_coins, true);
  }

  if (current == 0) {
    SetActive(Selection_UI.PrevBtn, false);
    SetActive(Selection_UI.NextBtn, true);
  } else {
    SetActive(Selection_UI.PrevBtn, true);
    SetActive(Selection_UI.NextBtn, current != count - 1);
  }
}

void PlayerSelection::OnUpdate() {
  if (Coins_show_text) Coins_show_text->text = frontend::CoinBalanceText();
  if (async && Selection_UI.FillBar) {
    Selection_UI.FillBar->SetValue(async->progress());
    if (async->progress() >= 0.9f) Selection_UI.FillBar->SetValue(1);
  }
}

void PlayerSelection::Previous() {
  --current;
  GetPlayerInfo();
}

void PlayerSelection::Next() {
  ++current;
  GetPlayerInfo();
}

void PlayerSelection::Buy_btn_fun() {
  engine::log::Info("Current_value is " + std::to_string(current));
  if (current < 0 || current >= static_cast<int>(Players.size())) return;
  PlayerAttributes& player = Players[current];
  platform::SettingsStore& store = engine().settings();
  const int coins = platform::settings::kCoins.Get(store);
  if (coins < player.price) return;
  // The coins and the character change hands in one commit: a crash or a refused write between
  // them can never take the coins and keep the character locked.
  platform::SettingsTransaction buy(store);
  platform::settings::kCoins.Set(buy, coins - player.price);
  platform::settings::kCurrentUnlock.Set(buy, current, true);
  const platform::CommitResult bought = buy.Apply();
  // A store that took nothing (the game's own store holds what it cannot write yet) leaves the
  // character locked on screen too.
  if (bought == platform::CommitResult::Failed || bought == platform::CommitResult::Busy) return;
  player.Locked = false;
  SetActive(player.Unlock_at, false);
  SetActive(player.Unlock_coins, false);
  SetPlayButtons(false);
  engine::log::Info("Current_value is " +
                    std::to_string(platform::settings::kCurrentUnlock.Get(store, current) ? 1 : 0));
}

void PlayerSelection::PlayLevel() {
  GameManager& session = GameManager::Instance();
  session.SessionStatus = 1;
  session.CurrentPlayer = current + 1;
  StartRoutine(LevelStart());
}

engine::Routine PlayerSelection::LevelStart() {
  async = engine().LoadSceneAsync(ToString(NextScene));
  SetActive(Selection_UI.LoadingScreen, true);
  // A named wait: the compiler mishandles capturing temporaries inside a co_await operand.
  engine::WaitUntil loaded{[op = async] { return op->isDone(); }};
  co_await loaded;
}

void PlayerSelection::BackBtn() {
  frontend::ShowInterstitial();
  LoadScene(PreviousScene);
}
