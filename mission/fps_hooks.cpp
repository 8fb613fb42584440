#include "mission/fps_hooks.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "kits/fps/hooks.h"
#include "mission/game_manager_script.h"
#include "session/game_manager.h"

namespace mission {

namespace {
GameManagerScript* FindScript() {
  engine::Engine* eng = engine::Engine::Current();
  return eng ? eng->FindObjectOfType<GameManagerScript>() : nullptr;
}
}  // namespace

void InstallFpsHooks() {
  fps::Hooks& h = fps::hooks();
  h.onPlayerDeath = OnFpsPlayerDeath;
  h.onNpcDeath = OnFpsNpcDeath;
  h.onShotOutOfRange = OnFpsShotOutOfRange;
}

void OnFpsPlayerDeath() {
  GameManager::Instance().GameLoose(kDeathReason);
}

void OnFpsNpcDeath(fps::NpcDamage& /*npc*/) {
  engine::log::Info("Die");
  GameManagerScript* script = FindScript();
  if (!script) {
    engine::log::Warning("No GameManagerScript in the scene: the kill is not counted");
    return;
  }
  script->Counters();
  if (script->DieSound) script->DieSound->Play();
  script->levelComplete();
  script->showCounterTextUI();
}

void OnFpsShotOutOfRange() {
  if (GameManagerScript* script = FindScript()) script->OutRangeTexts();
}

}  // namespace mission
