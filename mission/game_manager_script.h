#pragma once
// The kill-target counter of the HUD: counts the creatures killed in the running level (kept in
// the settings store as "count", cleared whenever a level starts), shows the count and the
// level's target, reports the objective done when the level's kill target is reached, and
// flashes "Out Of Range" for a second when a shot reaches nothing. At start it also puts its
// player at the level's spawn point and dresses the guns in the chosen character's material.
//
// The first-person kit reaches it through the hooks in mission/fps_hooks.h.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class GameManagerScript : public engine::Component {
 public:
  int Count = 0;
  std::vector<int> TargetCount;  // shown for levels 1 .. 15 (entry n - 1 for level n)
  engine::Ref<engine::AudioSource> DieSound;
  engine::Ref<engine::UiText> counterText;
  engine::Ref<engine::UiText> TargetText;
  engine::Ref<engine::UiText> RangeText;
  engine::Ref<engine::UiText> OutRangeText;
  engine::Ref<engine::GameObject> Player;
  std::vector<engine::Ref<engine::GameObject>> Spawnpoints;  // entry n - 1 for level n
  std::vector<engine::Ref<engine::GameObject>> GunsParts;
  std::vector<std::string> materials;  // entry n - 1 for character n

  // The kills that complete the objective of a level; none for levels without a kill target.
  static std::optional<int> KillTarget(int level);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Counters();
  void levelComplete();
  void showCounterTextUI();
  void PlayerSlection();
  void GunTexturesChanger();
  void OutRangeTexts();
  void RangeTextShow();

 private:
  engine::Routine ClearOutRangeText();
  int StoredCount();
};
