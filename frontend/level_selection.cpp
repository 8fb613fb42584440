#include "frontend/level_selection.h"

#include "engine/input.h"
#include "frontend/ad_calls.h"
#include "frontend/coins_balance.h"
#include "frontend/scene_start.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"
#include "session/save_data.h"

void LevelSelection::OnStart() {
  if (FillBar) FillBar->SetValue(0);
  frontend::RestoreTimeAndSound(engine());
  if (LoadingScreen) LoadingScreen->SetActive(false);
  if (!GameManager::Instance().Initialized) InitializeGame();
  LevelsInit();
}

void LevelSelection::LevelsInit() {
  const int n = static_cast<int>(LevelButtons.size());
  if (Locked) {
    for (auto& b : LevelButtons)
      if (b) b->interactable = false;
    const int reached = SaveData::Instance ? SaveData::Instance->Level : 1;
    for (int i = 0; i < n; ++i)
      if (LevelButtons[i] && i < reached && i < PlayableLevels)
        LevelButtons[i]->interactable = true;
  } else {
    for (int i = 0; i < n; ++i)
      if (LevelButtons[i]) LevelButtons[i]->interactable = i < PlayableLevels;
  }
}

void LevelSelection::OnUpdate() {
  if (engine().platform() == engine::PlatformKind::Android &&
      engine().input().Held(engine::actions::kBack))
    LoadScene(PreviousScene);
  if (CoinsText) CoinsText->text = frontend::CoinBalanceText();
  if (async && FillBar) {
    FillBar->SetValue(async->progress());
    if (async->progress() >= 0.9f) FillBar->SetValue(1);
  }
}

void LevelSelection::PlayLevel(int level) {
  frontend::ShowInterstitial();
  GameManager& session = GameManager::Instance();
  session.CurrentLevel = level;
  session.SessionStatus = 1;
  if (LoadingScreen) LoadingScreen->SetActive(true);
  StartRoutine(LevelStart());
}

engine::Routine LevelSelection::LevelStart() {
  async = engine().LoadSceneAsync(ToString(NextScene));
  if (LoadingScreen) LoadingScreen->SetActive(true);
  // A named wait: the compiler mishandles capturing temporaries inside a co_await operand.
  engine::WaitUntil loaded{[op = async] { return op->isDone(); }};
  co_await loaded;
}

void LevelSelection::BackBtn() {
  LoadScene(PreviousScene);
}
