#pragma once
// One level as its content file describes it (content/levels/levelN.json), before the gameplay
// scene builder turns it into scene objects and mission records.
//
//   {
//     "Name": "The Clearing",
//     "World": [                                   static shapes of the level's world (Ground,
//     Wall,
//                                                  Rock, Tree, Hut, Crate, Log, Fire, Fence, Sign)
//       {"Kind": "Ground", "Size": [90, 0.5, 90]},
//       {"Kind": "Rock", "Position": [6, 0, 12], "Size": [2, 1.5, 2], "Yaw": 30},
//       {"Kind": "Hut", "Name": "Hut", "Position": [-8, 0, 20]},
//       {"Kind": "Crate", "Name": "SupplyCrate"}   named pieces can be Items
//     ],
//     "PrimaryPlayer": {"PlayerIndex": 0, "SpawnPoint": {"Position": [0, 0, 0], "Yaw": 0}},
//     "EnableSecondarySpawns": true,
//     "SecondaryPlayers": [{"PlayerIndex": 1, "SpawnPoint": {"Position": [3, 0, -2]}}],
//     "Items": [{"Item": "SupplyCrate", "SpawnPoint": {"Position": [2, 0, 4]}}],
//     "FinishPoints": [{"Name": "Camp", "Position": [0, 0, 30], "Size": [4, 3, 4]}],
//     "Objectives": [{"FinishPoint": "Camp", "Instruction": "Reach the camp."},
//                    {"Instruction": "Read the ranger's notes."}],
//     "Tutorial": ["First message", "Second message", "Third message"],
//     "CreatureGroups": [{"Name": "Camp", "Position": [10, 0, 40], "Radius": 10,
//                         "MaxCount": 3, "SpawnMode": "AllDay", "SpawnInterval": 30,
//                         "EnableSpawning": true, "Creatures": ["Cannibal", "Runner"],
//                         "Color": [1, 0, 0, 0.3]}],        groups of creatures, by time of day
//     "CannibalResetter": {"Creature": "Cannibal",      a set made again with the reset key
//                          "SpawnPoints": [{"Position": [4, 0, 30], "Yaw": 180}]},
//     "Sky": {"StartHour": 17.5, "CycleRate": 0.02,   hour at start; hours per second of play
//             "Weather": [{"Profile": "Clear", "HoldSeconds": 40},        the first is there
//                         {"Profile": "Rain", "TransitionSeconds": 15}],  at once; each later one
//             "LoopWeather": false},                     fades in, then holds (0 s: for good)
//     "EdgeClimbs": [{"Name": "Ledge", "Top": 1.8,     a ledge to climb: entering Trigger arms
//                     "Trigger": {"Position": [0, 0, 28], "Size": [8, 3, 3]},  the Climb volume
//                     "Climb": {"Position": [0, 0, 32], "Size": [8, 2.5, 1]}}], at its face,
//                                                      which lifts the player Top metres up
//     "Terrain": {"Size": [180, 180], "CellSize": 2, "Seed": 3,   the ground (see TerrainContent)
//                 "Hills": {"Height": 3, "Scale": 40}, "PlayArea": [96, 96],
//                 "Rim": {"Height": 8, "Width": 14}, "Color": [0.3, 0.48, 0.2],
//                 "Rivers": [{"Points": [[-90, 0], [90, 0]], "Width": 8, "Depth": 1.4}],
//                 "Flats": [{"Position": [-9, 38], "Radius": 12}], "Ash": 0, "Dirt": 0.2},
//     "Scatter": [{"Model": "pine", "Area": "Border", "Density": 3, "Scale": [0.8, 1.3],
//                  "Spacing": 4, "Solid": false}],       seeded rules (see ScatterContent)
//     "Survival": {...},                           spawn points, beds, pickups, chests and
//                                                  stations for the survivor (survival_spots.h)
//     "isTimeBased": true, "Minutes": 2, "Seconds": 10,
//     "GiveReward": true,
//     "RewardLevels": [{"MinTime": 1, "MaxTime": 33,
//                       "RewardInfo": [{"RewardType": "Coins", "RewardAmount": 50}]}]
//   }
//
// Positions are where a thing stands (the foot of a shape, the feet of a character; for the
// ground, its top), in metres; "Yaw" is degrees, positive turning right. On a level with a
// Terrain, a position's height is above the ground where it stands (0 stands on it). Every member
// may be left out. A file with an unknown member, a wrong type, a value out of range or a name that
// refers to nothing is refused as a whole: one error line "Content levels/levelN.json: MEMBER:
// REASON", and the level is built without configuration (no world, no objectives), which the
// mission controller reports as the level starts.
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/gameplay/survival_spots.h"
#include "kits/sky/weather.h"
#include "session/reward_types.h"

namespace game {

enum class WorldKind { Ground, Wall, Rock, Tree, Hut, Crate, Log, Fire, Fence, Sign };
const std::vector<std::string>& WorldKindNames();

struct WorldPiece {
  WorldKind Kind = WorldKind::Rock;
  std::string Name;  // optional; an Item names its piece by it
  engine::Vec3 Position{0, 0, 0};
  engine::Vec3 Size{0, 0, 0};  // 0: the kind's own size
  float Yaw = 0;
  bool HasColor = false;
  engine::Color Color;
};

struct SpawnContent {
  engine::Vec3 Position{0, 0, 0};
  float Yaw = 0;
};

struct PlayerSpawnContent {
  int PlayerIndex = 0;
  SpawnContent SpawnPoint;
};

struct ItemContent {
  std::string Item;  // the Name of a World piece
  SpawnContent SpawnPoint;
};

struct FinishPointContent {
  std::string Name;
  engine::Vec3 Position{0, 0, 0};
  engine::Vec3 Size{4, 3, 4};  // the trigger volume, standing on Position
};

struct ObjectiveContent {
  std::string FinishPoint;  // the Name of a FinishPoints entry, or empty
  std::string Instruction;
};

// The kinds of creature (content/creatures/kinds/). Creatures of a level that is not played are
// never built.
enum class CreatureKind { Cannibal, Brute, Runner, Leaper };
inline constexpr int kCreatureKindCount = 4;
const std::vector<std::string>& CreatureKindNames();
// The time-of-day modes of a creature group, by name: "AtNight", "AtDaytime", "AllDay" (the
// values of AIGroup::SpawnMode).
const std::vector<std::string>& SpawnModeNames();

// A group of creatures that spawns around Position and keeps itself topped up (AIGroup).
struct CreatureGroupContent {
  std::string Name;  // names its object; unique within the level
  engine::Vec3 Position{0, 0, 0};
  float Radius = 10;  // half-width of the square its spawn points are picked in
  int MaxCount = 3;   // spawn points, creatures at the start, and the most it keeps alive
  int SpawnMode = 0;  // index into SpawnModeNames()
  float SpawnInterval = 30;
  bool EnableSpawning = true;
  std::vector<CreatureKind> Creatures;  // the kinds it picks from, at least one
  bool HasColor = false;
  engine::Color Color;
};

// A fixed set of creatures, made again with the reset control (CannibalResetter).
struct CannibalResetterContent {
  bool Present = false;
  CreatureKind Creature = CreatureKind::Cannibal;
  std::vector<SpawnContent> SpawnPoints;
};

struct RewardInfoContent {
  RewardTypes RewardType = RewardTypes::Coins;
  int RewardAmount = 0;
};

struct RewardBracketContent {
  int MinTime = 1;
  int MaxTime = 100;
  std::vector<RewardInfoContent> RewardInfo;
};

struct WeatherStepContent {
  sky::Weather Profile = sky::Weather::Clear;
  float TransitionSeconds = 10;
  float HoldSeconds = 0;
};

// The level's day and weather; without a "Sky" member it is a clear noon that stands still.
struct SkyContent {
  float StartHour = 12;  // 0 .. 24
  float CycleRate = 0;   // hours per second of game time
  std::vector<WeatherStepContent> Weather;
  bool LoopWeather = false;
};

// A box volume: Position is the middle of its floor; Yaw turns it, and its forward (+Z) is the
// way a climber goes.
struct VolumeContent {
  engine::Vec3 Position{0, 0, 0};
  engine::Vec3 Size{2, 2, 2};
  float Yaw = 0;
};

struct EdgeClimbContent {
  std::string Name;
  VolumeContent Trigger;  // entering it arms Climb
  VolumeContent Climb;    // at the foot of the ledge's face, off until armed
  float Top = 2;          // height of the ledge's top above Climb's floor
};

// A river bed cut into the terrain along a line of points (x, z), with sloping banks; water
// fills it to `Fill` of its depth.
struct RiverContent {
  std::vector<engine::Vec2> Points;
  float Width = 8;    // of the bed, metres
  float Depth = 1.4;  // below the banks
  float Banks = 5;    // how far the banks slope up on either side
  float Fill = 0.65f;
};

// Ground kept level around a point (besides what the level's pieces flatten themselves).
struct FlatContent {
  engine::Vec2 Position{0, 0};
  float Radius = 6;
};

// The level's ground: a height field over Size (x, z) sampled every CellSize metres. Inside the
// play area it rolls in hills of HillHeight over HillScale metres; beyond it, it rises by
// RimHeight over RimWidth metres, where the forest stands. Pieces, spawns and finish points
// flatten the ground under them. Grass takes Color; rock shows on steep ground, sand on river
// banks, dirt in patches (Dirt: the share) and along the trails between the spawn and the
// objectives, ash where the level burnt (Ash: the share) and round fires.
struct TerrainContent {
  bool Present = false;
  engine::Vec2 Size{180, 180};
  float CellSize = 2;
  int Seed = 1;
  float HillHeight = 3;
  float HillScale = 40;
  engine::Vec2 PlayArea{96, 96};
  float RimHeight = 8;
  float RimWidth = 14;
  bool HasColor = false;
  engine::Color Color{0.3f, 0.48f, 0.2f, 1};
  std::vector<RiverContent> Rivers;
  std::vector<FlatContent> Flats;
  float Ash = 0;
  float Dirt = 0.15f;
  bool Trails = true;
};

// Where scattered things grow: the play area, the forest band between its edge and the rim's
// top, the river banks, or anywhere on the terrain.
enum class ScatterArea { Play, Border, Banks, Everywhere };
const std::vector<std::string>& ScatterAreaNames();

// One seeded rule of scatter: Density copies of a generated model a hundred square metres in its
// Area, at least Spacing metres apart, Clearance metres from the level's pieces, trails, spawns
// and finish points, on ground no steeper than MaxSlope degrees. Solid ones block (trees'
// trunks, rocks, logs); Sway is how far the wind bends them.
struct ScatterContent {
  std::string Model;
  ScatterArea Area = ScatterArea::Play;
  float Density = 1;
  float MinScale = 0.8f, MaxScale = 1.2f;
  float Spacing = 0;
  float Clearance = 2;
  float MaxSlope = 35;
  bool Solid = false;
  float Sway = 0;
  float FadeDistance = 120;
  std::string Material;
  bool Shadows = true;
};

struct LevelContent {
  std::string Name;
  std::vector<WorldPiece> World;
  PlayerSpawnContent PrimaryPlayer;
  bool EnableSecondarySpawns = false;
  std::vector<PlayerSpawnContent> SecondaryPlayers;
  std::vector<ItemContent> Items;
  std::vector<FinishPointContent> FinishPoints;
  std::vector<ObjectiveContent> Objectives;
  std::vector<std::string> Tutorial;  // the tutorial's messages, in order; empty: no tutorial
  std::vector<CreatureGroupContent> CreatureGroups;
  CannibalResetterContent CannibalResetter;
  SkyContent Sky;
  std::vector<EdgeClimbContent> EdgeClimbs;
  TerrainContent Terrain;
  std::vector<ScatterContent> Scatter;
  SurvivalContent Survival;  // what the survivor finds here (game/gameplay/survival_spots.h)
  bool isTimeBased = false;
  int Minutes = 0;
  int Seconds = 0;
  bool GiveReward = false;
  std::vector<RewardBracketContent> RewardLevels;

  // Something to hunt: creature groups or a reset set.
  bool HasCreatures() const { return !CreatureGroups.empty() || CannibalResetter.Present; }
};

// "levels/level3.json" for level 3.
std::string LevelFileName(int level);
// The level's content, or nothing after the error line (`ok` tells which).
LevelContent LoadLevelContent(int level, bool* ok = nullptr);
LevelContent LoadLevelContentFile(const std::string& relative_path, bool* ok = nullptr);

}  // namespace game
