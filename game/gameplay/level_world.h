#pragma once
// Turns one level's content into scene objects: the level's world (built switched off; the
// mission controller switches the played level on and destroys the others), its spawn points,
// items, finish points, creatures and tutorial, and the mission record that names them.
//
//   Levels[i].LevelObject                  the world, inactive; every piece below is its child
//     <piece>                              named after its content Name, or its Kind
//     Levels[i].PrimaryPlayer.SpawnPoint   and Levels[i].SecondaryPlayers[j].SpawnPoint,
//     Levels[i].Items[j].SpawnPoint        empty objects: their transforms are the spawns
//     <finish point Name>                  trigger volume (FinishPoint) with a glowing marker
//     Levels[i].NpcGroups[m]               per game mode m of the in-game menu, the level's
//       Levels[i].NpcGroups[m].<Name>      creature groups (AIGroup), each with the creatures it
//                                          spawned as its children; only the first mode is on
//     Levels[i].CannibalResetter           a CannibalResetter, when the level has one, with
//       ...CannibalResetter.m_Container    its creatures' parent and
//       ...CannibalResetter.m_SpawnPoints[k] its spawn points
//     Levels[i].Sky                        the sky controller and the day cycle
//     <climb Name>.Trigger                 per edge climb: the trigger at the ledge's foot, and
//     <climb Name>.triggerToActivate       the climb volume it arms (off until then)
//     GameTutorial                         when the level has messages: the tutorial with
//       MsgPanel, Instruction[k]           its panel and messages, each with its
//         ShowInstruction(k + 1)           acknowledge button
#include <array>

#include "engine/navigation.h"
#include "engine/scene.h"
#include "game/gameplay/level_content.h"
#include "mission/level_records.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// One template per kind of creature (CreatureKind).
using CreatureTemplates = std::array<engine::Prefab, kCreatureKindCount>;

// `index` is the level's position in the controller's Levels (level number - 1).
Level_Data BuildLevelWorld(engine::Scene& scene, int index, const LevelContent& content,
                           const CreatureTemplates& templates);

// The navigation mesh of the level being played, from its static pieces: loaded from the data
// folder's cache ("navmesh-levelN.bin") while the level's geometry is unchanged, else built and
// cached.
engine::NavMeshSource BuildLevelNavigation(engine::Engine& engine,
                                           const engine::GameObject& level_object,
                                           int level_number);

// The creature groups of a level, one per game mode of the in-game menu; a level without
// creatures has none.
inline constexpr int kCreatureGroupCount = 3;
std::string CreatureGroupName(const std::string& level_prefix, int group);

}  // namespace game
