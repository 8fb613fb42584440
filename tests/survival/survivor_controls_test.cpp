// The survivor from each device: the keyboard, the gamepad and the touch screen press the same
// actions, which drive the hub's verbs and the HUD's pages.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/world/sleep_spot.h"
#include "session/game_actions.h"
#include "survival/survivor_input.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using survival_kit::HudPage;

class ControlsTest : public SurvivalTest {
 protected:
  ControlsTest() {
    actionControls = true;
    player = &Survivor();
    hub = &Hub(*player);
    inv = &Inventory(*player);
    eng.CreateObject("Hud").AddComponent<survival_kit::HudController>();
    Frame(2);
    hud = survival_kit::HudController::Instance();
  }
  // A tap of a control, as its device would make it, and the frame that sees it.
  void Tap(const std::string& control) {
    eng.input().QueueKeyTap(control);
    Frame(2);
  }
  void Give(const std::string& name, int n, const char* where = "Inventory") {
    int added = 0;
    inv->AddItemToCollection(name, n, where, added);
  }

  GameObject* player;
  PlayerEventHandler* hub;
  survival_kit::InventoryManager* inv;
  survival_kit::HudController* hud;
};

TEST_F(ControlsTest, EachDeviceOpensTheBagAndCraftingAndInteracts) {
  int interactions = 0;
  hub->InteractOnce.AddListener([&] { ++interactions; });
  const struct {
    const char* device;
    const char* inventory;
    const char* crafting;
    const char* interact;
  } devices[] = {{"keyboard", "Tab", "K", "E"},
                 {"gamepad", "Pad DpadUp", "Pad DpadLeft", "Pad LeftShoulder"},
                 {"touch", "Touch Inventory", "Touch Crafting", "Touch Interact"}};
  for (const auto& d : devices) {
    SCOPED_TRACE(d.device);
    Tap(d.inventory);
    EXPECT_EQ(hud->Page.Get(), HudPage::Inventory);
    Tap(d.crafting);
    EXPECT_EQ(hud->Page.Get(), HudPage::Crafting) << "from the bag straight to crafting";
    Tap(d.crafting);
    EXPECT_EQ(hud->Page.Get(), HudPage::None);
    const int before = interactions;
    Tap(d.interact);
    EXPECT_EQ(interactions, before + 1);
  }
}

TEST_F(ControlsTest, EachDeviceEatsSleepsAndOpensTheBuildingWheel) {
  GameObject& bed = Box("Bed", {1.5f, 0, 0}, {0.9f, 0.3f, 2});
  bed.AddComponent<survival_kit::SleepSpot>();
  const struct {
    const char* device;
    const char* eat;
    const char* wheel;
    const char* sleep;
  } devices[] = {{"keyboard", "F", "B", "Z"},
                 {"gamepad", "Pad DpadDown", "Pad DpadRight", "Pad LeftShoulder"},
                 {"touch", "Touch Eat", "Touch Build", "Touch Sleep"}};
  for (const auto& d : devices) {
    SCOPED_TRACE(d.device);
    Give("Berries", 1);
    hub->Hunger.Set(50);
    Tap(d.eat);  // from the bag onto the hotbar, into the hand, and eaten
    Frame(2);
    EXPECT_EQ(inv->CountOf("Berries"), 0);
    EXPECT_NEAR(hub->Hunger.Get(), 62, 0.1f);
    Tap(d.wheel);
    EXPECT_TRUE(hub->SelectBuildable.Active());
    Tap(d.wheel);
    EXPECT_FALSE(hub->SelectBuildable.Active());
    Tap(d.sleep);
    EXPECT_TRUE(hub->Sleep.Active()) << "the bed within reach";
    RunFor(5);
    EXPECT_FALSE(hub->Sleep.Active());
    RunFor(1);  // past the food's use interval
  }
}

TEST_F(ControlsTest, HotbarKeysAndStepsTakeItemsInHand) {
  Give("Stone Axe", 1, "Hotbar");
  Give("Spear", 1, "Hotbar");
  auto* hotbar = player->GetComponent<survival_kit::Hotbar>();
  Tap("2");
  EXPECT_EQ(hotbar->SelectedIndex.Get(), 1);
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Spear");
  Tap("Pad Y");  // the previous slot
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Stone Axe");
  Tap("Pad RightShoulder");
  EXPECT_EQ(hotbar->SelectedIndex.Get(), 1);
  Tap("2");
  EXPECT_EQ(hotbar->SelectedIndex.Get(), -1) << "a second press puts it away";
}

TEST_F(ControlsTest, FirePlacesAPieceChoosesOnTheWheelAndRestsWhileAWindowIsOpen) {
  auto* wheel = player->GetComponent<survival_kit::BuildingWheel>();
  Give("Wood", 6);
  Give("Stone", 3);
  Tap("B");
  wheel->HighlightedIndex.Set(1);  // the wooden wall
  Tap("MouseLeft");
  ASSERT_TRUE(hub->SelectedBuildable.Get());
  EXPECT_EQ(hub->SelectedBuildable.Get()->Name, "Wooden Wall");
  EXPECT_FALSE(hub->SelectBuildable.Active()) << "choosing closes the wheel";
  eng.input().AddLook({0, 35});  // down at the ground ahead
  Frame(3);
  ASSERT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Valid);
  int attacks = 0;
  hub->AttackOnce.AddListener([&] { ++attacks; });
  Tap("Touch Fire");
  EXPECT_EQ(inv->CountOf("Wood"), 0) << "placed, not swung";
  EXPECT_EQ(attacks, 0);
  ASSERT_TRUE(wheel->lastPlaced());

  wheel->ClearSelection();
  hud->OpenInventory();
  const engine::Vec3 at = player->transform().position();
  eng.input().SetMove({0, 1});
  eng.input().AddLook({30, 0});
  const float yaw = engine::ToEuler(player->transform().rotation()).y;
  Frame(10);
  EXPECT_EQ(player->transform().position(), at) << "no walking with the bag open";
  EXPECT_FLOAT_EQ(engine::ToEuler(player->transform().rotation()).y, yaw);
  eng.input().SetMove({0, 0});
}

}  // namespace
}  // namespace survival_test
