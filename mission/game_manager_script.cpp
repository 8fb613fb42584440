#include "mission/game_manager_script.h"

#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "mission/fps_hooks.h"
#include "platform/settings_keys.h"
#include "session/game_actions.h"
#include "session/game_manager.h"

std::optional<int> GameManagerScript::KillTarget(int level) {
  switch (level) {
    case 1:
    case 2:
      return 2;
    case 3:
      return 3;
    case 4:
    case 5:
      return 4;
    case 6:
    case 7:
      return 5;
    case 8:
    case 9:
    case 10:
      return 4;
    case 11:
    case 12:
      return 6;
    case 13:
    case 14:
      return 7;
    case 15:
      return 6;
    default:
      return std::nullopt;
  }
}

void GameManagerScript::OnCreate() {
  // Wherever this counter sits, the kit's creatures and weapons report to it.
  mission::InstallFpsHooks();
  game_actions::Declare(engine().input().actions(), game_actions::kCountKill);
}

int GameManagerScript::StoredCount() {
  return platform::settings::kCount.Get(engine().settings());
}

void GameManagerScript::OnStart() {
  Count = 0;
  platform::settings::kCount.Clear(engine().settings());
  showCounterTextUI();
  PlayerSlection();
  GunTexturesChanger();
}

void GameManagerScript::OnUpdate() {
  if (engine().input().Pressed(game_actions::kCountKill)) Counters();
}

void GameManagerScript::Counters() {
  const int c = StoredCount();
  Count = c + 1;
  platform::settings::kCount.Set(engine().settings(), c + 1);
  engine::log::Info("Count Is:" + std::to_string(StoredCount()));
}

void GameManagerScript::levelComplete() {
  const std::optional<int> target = KillTarget(GameManager::Instance().CurrentLevel);
  if (target && StoredCount() == *target) GameManager::Instance().TaskComplete();
}

void GameManagerScript::showCounterTextUI() {
  if (counterText) counterText->text = std::to_string(StoredCount());
  const int level = GameManager::Instance().CurrentLevel;
  if (level < 1 || level > 15 || !TargetText) return;
  if (level > static_cast<int>(TargetCount.size())) {
    engine::log::Warning("GameManagerScript: no TargetCount entry for level " +
                         std::to_string(level));
    return;
  }
  TargetText->text = std::to_string(TargetCount[level - 1]);
}

void GameManagerScript::PlayerSlection() {
  if (!Player) return;
  const int level = GameManager::Instance().CurrentLevel;
  if (level < 1 || level > static_cast<int>(Spawnpoints.size()) || !Spawnpoints[level - 1]) {
    engine::log::Warning("GameManagerScript: no spawn point for level " + std::to_string(level) +
                         "; the player stays where it is");
    return;
  }
  Player->transform().SetPosition(Spawnpoints[level - 1]->transform().position());
}

void GameManagerScript::GunTexturesChanger() {
  if (GunsParts.empty()) return;
  const int character = GameManager::Instance().CurrentPlayer;
  if (character < 1 || character > static_cast<int>(materials.size())) {
    engine::log::Warning("GameManagerScript: no gun material for character " +
                         std::to_string(character));
    return;
  }
  for (auto& part : GunsParts)
    if (part)
      if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
        renderer->material = materials[character - 1];
}

void GameManagerScript::OutRangeTexts() {
  if (!OutRangeText) return;
  OutRangeText->text = "Out Of Range";
  StartRoutine(ClearOutRangeText());
}

engine::Routine GameManagerScript::ClearOutRangeText() {
  co_await engine::WaitForSeconds{1};
  // Each message clears the text when its second is up, even if a later one showed it again.
  if (OutRangeText) OutRangeText->text.clear();
}

void GameManagerScript::RangeTextShow() {
  if (RangeText) RangeText->text.clear();
}
