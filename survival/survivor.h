#pragma once
// The survivor put together, for scene builders and tests:
//
//   Survivor        tag "Player", layer kSurvivorLayer: CharacterController, PlayerEventHandler,
//                   PlayerVitals, SurvivorInput (unless left out), PlayerInputHandler,
//                   MovementController, LookController,
//                   SleepHandler, EquipmentManager, Hotbar, PlayerStats, BuildingWheel,
//                   InventoryManager, RaycastManager, PlayerDeathHandler, CharacterEquipment,
//                   StartupItems, RagdollRig
//     Body          Torso, Head, LeftLeg, RightLeg: the ragdoll's bones
//     Underwear     shown while nothing worn disables it
//     Clothing[N]   one body object per wearable item N of the catalogue, hidden until worn
//     MainCamera    tag "MainCamera": the view (Camera), at eye height
//       Hand        HandItemView: the shape of the item in hand, in the lower right of the view
//     DeathAudio    AudioSource of the death sound
//     CraftQueue    CraftQueue; its rows (QueueElement with m_Icon, m_RemainedTime,
//                   m_ProgressBar) come under it
//
// The position is the survivor's feet. Built in a scene builder or through Scene::Instantiate
// (SurvivorPrefab), every component wakes with its fields in place. The game's item hooks must
// be installed first (InstallSurvivalKitHooks).
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/vitals/vitals_settings.h"
#include "survival/inventory_grid_settings.h"
#include "survival/startup_items.h"

namespace survival {

inline constexpr int kSurvivorLayer = 8;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kRagdollLayer = 10;

struct SurvivorSetup {
  std::string name = "Survivor";
  engine::Color body{0.75f, 0.55f, 0.35f, 1};
  std::shared_ptr<const survival_kit::ItemCatalog> items;
  std::shared_ptr<const survival_kit::BuildingCatalog> pieces;
  survival_kit::VitalsSettings vitals;
  InventoryGridSettings grid;
  StartingItems startingItems;
  // The input actions drive the survivor (SurvivorInput). Off, whoever fills the input
  // handler's state alone drives it (tests of the kit's components).
  bool readsInputActions = true;
};

engine::GameObject& BuildSurvivor(engine::Scene& scene, const SurvivorSetup& setup);
engine::Prefab SurvivorPrefab(SurvivorSetup setup);
// One row of the crafting queue, with its widgets.
engine::Prefab QueueRowPrefab();

}  // namespace survival
