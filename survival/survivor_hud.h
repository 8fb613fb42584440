#pragma once
// The survivor's HUD, touch first, built under the survivor so that it shows only while the
// survivor is the character in play. Buttons are named after their operations:
//
//   SurvivorHud                HudController, HudPages, DamageGUI and the play views
//     Play
//       PlayInfo               (shows only, takes no press) VitalsPanel with HealthBar,
//                              StaminaBar, HungerBar, ThirstBar; InteractionPrompt;
//                              CraftingProgress; BuildHint
//       SurvivorHotbar         a layer that never holds the pointer: SelectHotbar(0..5)
//     DamageOverlay            (shows only) BloodScreen, DamageIndicator
//     StatusShade, StatusNotice      dead or asleep
//     InventoryWindow          ItemWindow (a layer): ShowInventoryPage, ShowCraftingPage,
//                              CloseWindow;
//       BagPage                EquipmentSlot[i], InventorySlot[i], HotbarSlot[i],
//                              ContainerSlot[i], SplitStacks, Tooltip (TooltipName, TooltipText)
//       CraftingPage           CraftingMenu, CraftingView: SelectCategory(NAME), SelectRecipe(i),
//                              RecipeName, Ingredient[i], CraftAmountDown, CraftAmountUp,
//                              CraftItem, QueueTitle (the queue's rows: CancelCrafting)
//     BuildingWheelMenu        BuildingWheelView (a layer): ChoosePiece(i), CancelBuilding
#include "engine/game_object.h"
#include "engine/scene.h"

namespace survival {

// `survivor` is a survivor put together by BuildSurvivor. Returns the HUD's root.
engine::GameObject& BuildSurvivorHud(engine::Scene& scene, engine::GameObject& survivor);

}  // namespace survival
