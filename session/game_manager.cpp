#include "session/game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "session/mission_controller.h"

std::unique_ptr<GameManager> GameManager::instance;

namespace {
const engine::ProcessReset kForgetSession("GameManager", [] { GameManager::ResetForTests(); });
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance) instance.reset(new GameManager());
  return *instance;
}

void GameManager::ResetForTests() {
  instance.reset();
}

MissionController* GameManager::FindController(std::string_view operation) {
  // Looked up on every call: each gameplay scene brings its own controller.
  MissionController* controller = nullptr;
  if (engine::Engine* eng = engine::Engine::Current(); eng && eng->HasActiveScene())
    if (engine::GameObject* object = eng->FindWithTag(ControllerTag))
      controller = object->GetComponent<MissionController>();
  if (!controller)
    engine::log::Error("No GameController in the running scene: " + std::string(operation) +
                       " ignored");
  return controller;
}

void GameManager::GameLoose(int reasonIndex) {
  if (IsLoose()) {
    engine::log::Warning("Game loose being called multiple times !");
    return;
  }
  MissionController* controller = FindController("GameLoose");
  if (!controller) return;
  GameStatus = std::string(Loose);
  controller->OnLevelCheck(reasonIndex);
}

void GameManager::TaskComplete() {
  MissionController* controller = FindController("TaskComplete");
  if (!controller) return;
  if (Objectives > 0) --Objectives;
  controller->OnLevelCheck(0);
}

void GameManager::PauseTimer() {
  if (MissionController* controller = FindController("PauseTimer")) controller->TimerPaused = true;
}

void GameManager::ResumeTimer() {
  if (MissionController* controller = FindController("ResumeTimer"))
    controller->TimerPaused = false;
}

void GameManager::SwitchPlayer(int index, bool active) {
  if (MissionController* controller = FindController("SwitchPlayer"))
    controller->SwitchPlayer(index, active);
}
