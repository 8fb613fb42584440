#pragma once
// What a level offers the survivor, from the "Survival" member of its content file:
//
//   "Survival": {
//     "SpawnPoints": [{"Position": [4, 0, -18], "Yaw": 0}],    tagged "Spawn Point": where the
//                                                              survivor comes back after dying
//     "SleepSpots": [{"Position": [-5, 0, 12], "Yaw": 90}],    bedrolls ("Sleep")
//     "Pickups": [{"Item": "Wood", "Count": 3, "Position": [2, 0, -10]}],
//     "Chests": [{"Position": [-3, 0, 14], "Slots": 12,
//                 "Items": [{"Item": "Raw Meat", "Count": 2}]}],
//     "Stations": [{"Position": [3, 0, 13], "Category": "Tools", "Name": "Workbench"}]
//   }
//
// Every member may be left out. Positions are where a thing stands, in the level's space; "Yaw"
// turns it. Items are named as in content/survival/items.json; an item the catalogue does not
// know is left out with one error line when the level is built. Trees and rocks of every level
// can be felled and broken for wood and stone whatever this member says.
//
//   <level>.Survival.SpawnPoint[i]   empty, tagged "Spawn Point"
//   <level>.Survival.SleepSpot[i]    a bedroll (SleepSpot)
//   Pickup(ITEM)                     an item lying there (ItemPickup): "Pick up Wood x3"
//   Chest                            a chest (Container): "Open"
//   <Name>                           a crafting station (CraftingStation): "Craft"
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class ContentObject;

struct PlacedContent {
  engine::Vec3 Position{0, 0, 0};
  float Yaw = 0;
};

struct SurvivalPickupContent : PlacedContent {
  std::string Item;
  int Count = 1;
};

struct SurvivalChestContent : PlacedContent {
  int Slots = 12;
  std::vector<std::pair<std::string, int>> Items;
};

struct SurvivalStationContent : PlacedContent {
  std::string Name = "Workbench";
  std::string Category;  // the crafting tab it opens on ("" keeps the current one)
};

struct SurvivalContent {
  std::vector<PlacedContent> SpawnPoints;
  std::vector<PlacedContent> SleepSpots;
  std::vector<SurvivalPickupContent> Pickups;
  std::vector<SurvivalChestContent> Chests;
  std::vector<SurvivalStationContent> Stations;
};

// Reads the level file's "Survival" member (nothing when it is absent).
void ReadSurvivalContent(ContentObject& root, SurvivalContent& out);
// Builds it under the level's world.
void BuildSurvivalSpots(engine::Scene& scene, engine::GameObject& world,
                        const std::string& level_prefix, const SurvivalContent& content);
// A tree gives wood and a rock stone to a tool that gathers them.
void MakeTreeGatherable(engine::GameObject& tree);
void MakeRockGatherable(engine::GameObject& rock);

}  // namespace game
