#include "frontend/splash_base.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"

void SplashBase::OnStart() {
  engine().SetTimeScale(1);  // a paused mission may have left it at 0
  engine().audio().SetPaused(false);
  if (!GameManager::Instance().Initialized) InitializeGame();
  StartRoutine(StartGame());
}

engine::Routine SplashBase::StartGame() {
  co_await engine::WaitForSeconds{WaitTime};
  LoadScene(NextScene);
}
