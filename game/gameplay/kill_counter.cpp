#include "game/gameplay/kill_counter.h"

#include <string>

#include "engine/audio.h"
#include "engine/scene.h"
#include "kits/fps/prefabs.h"
#include "kits/touch/on_screen_buttons.h"
#include "mission/game_controller.h"
#include "mission/game_manager_script.h"
#include "platform/clips.h"
#include "session/game_manager.h"

namespace game {

namespace {

// The levels the counter keeps targets for.
constexpr int kCountedLevels = 15;

// The character the controller will put in control, by the same rule it uses.
int StartingCharacter(const GameController& controller) {
  const GameManager& session = GameManager::Instance();
  const int n = static_cast<int>(controller.Players.size());
  const int chosen = session.CurrentPlayer - 1;
  if (session.SessionStatus == 1 && chosen >= 0 && chosen < n) return chosen;
  const int level = session.CurrentLevel;
  if (level >= 1 && level <= static_cast<int>(controller.Levels.size())) {
    const int p = controller.Levels[level - 1].PrimaryPlayer.PlayerIndex;
    if (p >= 0 && p < n) return p;
  }
  return n > 0 ? 0 : -1;
}

}  // namespace

GameManagerScript& AddKillCounter(engine::Scene& scene, const GameController& controller,
                                  const KillCounterTexts& texts,
                                  const std::vector<LevelContent>& levels,
                                  const std::vector<CharacterContent>& roster) {
  engine::GameObject& object = scene.CreateObject("GameManagerScript");
  auto& die = object.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.clip = std::string(platform::clips::kScream); });
  const int character = StartingCharacter(controller);
  engine::GameObject* player =
      character >= 0 ? controller.Players[character].PlayerObject.get() : nullptr;

  auto& counter = object.AddComponentWith<GameManagerScript>([&](GameManagerScript& c) {
    for (int level = 1; level <= kCountedLevels; ++level)
      c.TargetCount.push_back(GameManagerScript::KillTarget(level).value_or(0));
    c.DieSound = &die;
    c.counterText = texts.counterText;
    c.TargetText = texts.TargetText;
    c.RangeText = texts.RangeText;
    c.OutRangeText = texts.OutRangeText;
    c.Player = player;
    for (const Level_Data& level : controller.Levels)
      c.Spawnpoints.push_back(level.PrimaryPlayer.SpawnPoint);
    if (player)
      for (engine::GameObject* part : fps::GunParts(*player)) c.GunsParts.emplace_back(part);
    // The guns' look for character n is entry n - 1: each character's own (characters.json).
    for (size_t i = 0; i < controller.Players.size(); ++i)
      c.materials.push_back(i < roster.size() ? WeaponLookOf(roster[i], i)
                                              : WeaponLookOf(CharacterContent{}, i));
  });

  // The count means something only where there is something to hunt.
  const int level = GameManager::Instance().CurrentLevel;
  const bool hunt =
      level >= 1 && level <= static_cast<int>(levels.size()) && levels[level - 1].HasCreatures();
  if (texts.panel) {
    // The count's key (G) has its button on a touch screen wherever there is something to count.
    texts.panel->AddComponentWith<touch::TouchButtons>([](touch::TouchButtons& b) {
      touch::OnScreenButton count{"Touch CountKill", "G", touch::ButtonPlace::Tool};
      count.sprite = "skull";
      b.buttons = {count};
    });
    texts.panel->SetActive(hunt);
  }
  return counter;
}

}  // namespace game
