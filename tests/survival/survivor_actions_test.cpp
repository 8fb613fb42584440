// What the survivor does with its hands and the world: tools, weapons, food, the hotbar,
// pickups, doors, chests, sleeping and building.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/player/equipment_manager.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/player/input_handler.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/vitals/entity_vitals.h"
#include "kits/survival/world/container.h"
#include "kits/survival/world/door.h"
#include "kits/survival/world/gatherable.h"
#include "kits/survival/world/item_pickup.h"
#include "kits/survival/world/sleep_spot.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using survival_kit::UseResult;

class ActTest : public SurvivalTest {
 protected:
  ActTest() {
    player = &Survivor();
    hub = &Hub(*player);
    inv = &Inventory(*player);
    input = &player->GetComponent<survival_kit::PlayerInputHandler>()->state;
    hands = player->GetComponent<survival_kit::EquipmentManager>();
    hotbar = player->GetComponent<survival_kit::Hotbar>();
    Frame(3);
  }
  void Give(const std::string& name, int n, const char* where = "Inventory") {
    int added = 0;
    inv->AddItemToCollection(name, n, where, added);
  }
  void Hold(const std::string& name) {
    Give(name, 1, "Hotbar");
    auto& bar = *inv->Collection("Hotbar");
    for (int i = 0; i < static_cast<int>(bar.Slots.size()); ++i)
      if (bar.Slots[i].Holder->HasItem() && bar.Slots[i].Holder->CurrentItem->Name() == name) {
        ASSERT_TRUE(hotbar->Select(i));
        return;
      }
  }
  void Attack() {
    input->attackPressed = true;
    Frame();
    RunFor(1.f);  // past every item's use interval
  }
  // A solid box in front of the eyes, its near face `distance` ahead.
  GameObject& Ahead(const std::string& name, float distance, Vec3 size = {1, 3, 0.4f}) {
    return Box(name, {0, 1.5f, distance + size.z / 2}, size);
  }
  int Has(const std::string& name) { return inv->CountOf(name); }

  GameObject* player;
  PlayerEventHandler* hub;
  survival_kit::InventoryManager* inv;
  survival_kit::PlayerInputState* input;
  survival_kit::EquipmentManager* hands;
  survival_kit::Hotbar* hotbar;
};

TEST_F(ActTest, TheHotbarTakesItemsInHandAndPutsThemAway) {
  Hold("Stone Axe");
  ASSERT_TRUE(hub->EquippedItem.Get());
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Stone Axe");
  ASSERT_TRUE(hotbar->Select(hotbar->SelectedIndex.Get())) << "a second tap";
  EXPECT_FALSE(hub->EquippedItem.Get());
  Give("Wood", 3, "Hotbar");  // wood cannot be held
  hotbar->Select(1);
  EXPECT_FALSE(hub->EquippedItem.Get());
  input->scroll = -1;  // wheel down: the next slot
  Frame();
  EXPECT_EQ(hotbar->SelectedIndex.Get(), 2);
  hub->Sleep.ForceStart();
  EXPECT_FALSE(hotbar->Select(0)) << "nothing is taken in hand asleep";
}

TEST_F(ActTest, AnAxeGathersWoodFromATreeUntilItIsSpent) {
  GameObject& tree = Ahead("Tree", 1.5f);
  tree.AddComponentWith<survival_kit::Gatherable>([](survival_kit::Gatherable& g) { g.hits = 2; });
  Hold("Stone Axe");
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::Gathered);
  EXPECT_EQ(Has("Wood"), 2);
  Attack();
  EXPECT_EQ(Has("Wood"), 4);
  EXPECT_FALSE(tree.activeSelf()) << "spent";
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::Missed);
  EXPECT_EQ(Has("Wood"), 4);
}

TEST_F(ActTest, ASpearHurtsACreatureAndAToolDoesNotGatherWhatItCannot) {
  GameObject& wolf = Ahead("Wolf", 2.f);
  auto& wolfHub = wolf.AddComponent<survival_kit::EntityEventHub>();
  wolf.AddComponent<survival_kit::EntityVitals>();
  int deaths = 0;
  wolfHub.Death.AddListener([&] { ++deaths; });
  survival_kit::HealthChangeData last;
  wolfHub.ChangeHealth.AddListener([&](const survival_kit::HealthChangeData& d) { last = d; });
  Hold("Spear");
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::Hit);
  EXPECT_EQ(wolfHub.Health.Get(), 70.f);
  EXPECT_EQ(last.Damager.get(), hub);
  EXPECT_NEAR(last.HitPoint.z, 2.f, 0.01f);
  for (int i = 0; i < 4; ++i) Attack();
  EXPECT_EQ(wolfHub.Health.Get(), 0.f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ActTest, ABowAimsSlowsTheStepAndUsesAnArrowAShot) {
  input->aimHeld = true;
  Frame();
  EXPECT_FALSE(hub->Aim.Active()) << "nothing to aim";
  input->aimHeld = false;
  Frame();
  Hold("Bow");
  Give("Arrow", 2);
  input->aimHeld = true;
  Frame();
  EXPECT_TRUE(hub->Aim.Active());
  EXPECT_EQ(hub->MovementSpeedFactor.Get(), 0.5f);
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::Shot);
  Attack();
  EXPECT_EQ(Has("Arrow"), 0);
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::NoAmmo);

  Ahead("Wall", 0.5f);  // pressed against a wall: no aiming
  Frame(2);
  EXPECT_TRUE(hub->IsCloseToAnObject.Get());
  EXPECT_FALSE(hub->Aim.Active());
  EXPECT_EQ(hub->MovementSpeedFactor.Get(), 1.f);
}

TEST_F(ActTest, EatingFillsHungerAndUsesTheFoodUp) {
  hub->Hunger.Set(50);
  hub->Thirst.Set(50);
  Give("Berries", 2, "Hotbar");
  ASSERT_TRUE(hotbar->Select(0));
  Attack();
  EXPECT_EQ(hands->lastUse(), UseResult::Ate);
  EXPECT_NEAR(hub->Hunger.Get(), 62.f, 0.5f);  // less the second of hunger since
  EXPECT_NEAR(hub->Thirst.Get(), 54.f, 0.5f);
  EXPECT_EQ(Has("Berries"), 1);
  Attack();
  EXPECT_EQ(Has("Berries"), 0);
  EXPECT_FALSE(hub->EquippedItem.Get()) << "the last berry eaten, the hand is empty";
}

TEST_F(ActTest, PickupsPromptAndFillTheInventory) {
  GameObject& pile = Ahead("WoodPile", 0.9f, {1, 3, 0.3f});
  auto& pickup = pile.AddComponentWith<survival_kit::ItemPickup>([](survival_kit::ItemPickup& p) {
    p.itemName = "Wood";
    p.amount = 3;
  });
  EXPECT_EQ(pickup.Prompt(), "Pick up Wood x3");
  engine::Ref<GameObject> kept(&pile);
  Frame();
  input->interactPressed = true;
  Frame(2);
  EXPECT_EQ(Has("Wood"), 3);
  EXPECT_FALSE(kept) << "all taken: the pickup is gone";

  survival_kit::ItemPickup single;
  single.itemName = "Stone";
  EXPECT_EQ(single.Prompt(), "Pick up Stone");
}

TEST_F(ActTest, APickupTooBigForTheBagLeavesTheRestLying) {
  for (auto* grid : {inv->Collection("Inventory"), inv->Collection("Hotbar")})
    for (auto& s : grid->Slots)
      s.Holder->SetItem(std::make_shared<survival_kit::ItemInstance>(Item("Stone"), 10));
  inv->Collection("Inventory")
      ->Slots[0]
      .Holder->SetItem(std::make_shared<survival_kit::ItemInstance>(Item("Wood"), 8));
  GameObject& pile = Ahead("WoodPile", 0.9f, {1, 3, 0.3f});
  auto& pickup = pile.AddComponentWith<survival_kit::ItemPickup>([](survival_kit::ItemPickup& p) {
    p.itemName = "Wood";
    p.amount = 5;
  });
  Frame();
  hub->InteractOnce.Try();
  EXPECT_EQ(pickup.amount, 3);
  EXPECT_EQ(pickup.Prompt(), "Pick up Wood x3");
  engine::Ref<GameObject> kept(&pile);
  Frame();
  EXPECT_TRUE(kept);
}

TEST_F(ActTest, ADoorSwingsAndAChestOpensBesideTheInventoryUntilTheSurvivorWalksAway) {
  GameObject& doorway = Ahead("Door", 1.f, {1, 3, 0.1f});
  auto& door = doorway.AddComponent<survival_kit::Door>();
  Frame();
  EXPECT_EQ(door.Prompt(), "Open");
  hub->InteractOnce.Try();
  RunFor(1.f);
  EXPECT_FLOAT_EQ(door.angle(), 90.f);
  EXPECT_EQ(door.Prompt(), "Close");
  eng.Destroy(doorway);
  Frame();

  GameObject& box = Ahead("Chest", 1.f, {1, 1.5f, 0.6f});
  auto& chest = box.AddComponentWith<survival_kit::Container>([](survival_kit::Container& c) {
    c.slots = 4;
    c.startingItems = {{"Stone", 3}};
  });
  EXPECT_EQ(chest.Items().CountOf("Stone"), 3);
  Frame();
  hub->InteractOnce.Try();
  EXPECT_TRUE(inv->InventoryOpen.Get());
  EXPECT_EQ(inv->OpenedContainer(), &chest);
  player->transform().SetPosition({0, 0, -6});
  Frame();
  EXPECT_FALSE(inv->InventoryOpen.Get()) << "walked away";
  EXPECT_EQ(inv->OpenedContainer(), nullptr);
}

TEST_F(ActTest, SleepingRecordsWhereThePlayerWokeUnlessDeathCameFirst) {
  GameObject& bed = Ahead("Bed", 1.f, {1, 1, 0.5f});
  auto& spot = bed.AddComponentWith<survival_kit::SleepSpot>([](survival_kit::SleepSpot& s) {
    s.spawnOffset = {1, -1.5f, 0};
  });
  EXPECT_EQ(spot.Prompt(), "Sleep");
  hub->Stamina.Set(20);
  Frame();
  hub->InteractOnce.Try();
  EXPECT_TRUE(hub->Sleep.Active());
  EXPECT_FALSE(hub->RaycastData.Get());
  EXPECT_FALSE(hub->members().StartSleeping.Try(&spot)) << "already asleep";
  EXPECT_FALSE(inv->Open()) << "no inventory in one's sleep";
  RunFor(4.1f);
  EXPECT_FALSE(hub->Sleep.Active());
  EXPECT_EQ(hub->LastSleepPosition.Get(), spot.SpawnPosition());
  EXPECT_EQ(hub->Stamina.Get(), 100.f);

  hub->LastSleepPosition.Set({0, 0, 0});
  ASSERT_TRUE(hub->members().StartSleeping.Try(&spot));
  hub->Health.Set(0);
  EXPECT_FALSE(hub->Sleep.Active());
  RunFor(5.f);
  EXPECT_EQ(hub->LastSleepPosition.Get(), Vec3(0, 0, 0));
}

class BuildTest : public ActTest {
 protected:
  BuildTest() {
    wheel = player->GetComponent<survival_kit::BuildingWheel>();
    // Look down at the ground a few steps ahead.
    player->FindChild("MainCamera")->transform().SetLocalRotation(engine::FromEuler(35, 0));
  }
  bool Choose(const std::string& piece) {
    input->buildWheelPressed = true;
    Frame();
    for (size_t i = 0; i < pieces->Pieces.size(); ++i)
      if (pieces->Pieces[i]->Name == piece) return wheel->Choose(static_cast<int>(i));
    return false;
  }
  survival_kit::BuildingWheel* wheel;
};

TEST_F(BuildTest, TheWheelLocksTheViewAndAChosenPieceShowsItsPreview) {
  input->buildWheelPressed = true;
  Frame();
  EXPECT_TRUE(hub->SelectBuildable.Active());
  EXPECT_TRUE(hub->ViewLocked.Get());
  input->look = {90, 0};
  Frame();
  EXPECT_NEAR(engine::ToEuler(player->transform().rotation()).y, 0.f, 0.01f) << "the view stays";
  input->scroll = -1;
  Frame();
  EXPECT_EQ(wheel->HighlightedIndex.Get(), 1);
  ASSERT_TRUE(wheel->Choose(0));
  EXPECT_FALSE(hub->SelectBuildable.Active());
  EXPECT_EQ(hub->SelectedBuildable.Get()->Name, "Campfire");
  Frame();
  EXPECT_FALSE(hub->ViewLocked.Get());
  EXPECT_TRUE(hub->CanShowObjectPreview.Get());
  EXPECT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Invalid) << "no materials";
  EXPECT_TRUE(wheel->previewObject()->activeSelf());
  EXPECT_EQ(wheel->previewObject()->GetComponent<engine::MeshRenderer>()->color.r, 0.95f);
  EXPECT_FALSE(hub->PlaceObject.Try());
}

TEST_F(BuildTest, PlacingACampfireTakesItsMaterialsAndBuildsIt) {
  Give("Wood", 4);
  Give("Stone", 3);
  ASSERT_TRUE(Choose("Campfire"));
  Frame();
  ASSERT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Valid);
  EXPECT_EQ(wheel->previewObject()->GetComponent<engine::MeshRenderer>()->color.g, 0.9f);
  EXPECT_TRUE(hub->RotateObject.Try(45.f));
  EXPECT_FLOAT_EQ(wheel->rotation(), 45.f);
  const Vec3 at = wheel->previewPosition();
  input->placePressed = true;
  Frame();
  GameObject* fire = wheel->lastPlaced();
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->name(), "Campfire");
  EXPECT_NEAR(glm::length(fire->transform().position() - at), 0.f, 0.01f);
  EXPECT_NEAR(engine::ToEuler(fire->transform().rotation()).y, 45.f, 0.1f);
  EXPECT_EQ(Has("Wood"), 1);
  EXPECT_EQ(Has("Stone"), 0);
  Frame();
  EXPECT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Invalid)
      << "the spot is taken now, and the materials are gone";
}

TEST_F(BuildTest, SomethingInTheWayOrNoGroundInReachRefusesThePiece) {
  Give("Wood", 20);
  ASSERT_TRUE(Choose("Wooden Wall"));
  Frame();
  ASSERT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Valid);
  const Vec3 at = wheel->previewPosition();
  Box("Rock", at + Vec3(0.8f, 0.4f, 0), {0.6f, 0.8f, 0.6f});
  Frame();
  EXPECT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Invalid);

  player->FindChild("MainCamera")->transform().SetLocalRotation(engine::FromEuler(-60, 0));
  Frame();
  EXPECT_FALSE(hub->CanShowObjectPreview.Get()) << "looking at the sky";
  EXPECT_EQ(wheel->Preview.Get(), survival_kit::PreviewState::Hidden);
  EXPECT_FALSE(hub->RotateObject.Try(10.f));
}

TEST_F(BuildTest, APlacedSleepingBagIsASpotToSleepAt) {
  ASSERT_TRUE(Choose("Sleeping Bag"));
  Frame();
  ASSERT_TRUE(hub->PlaceObject.Try());
  ASSERT_TRUE(wheel->lastPlaced());
  auto* spot = wheel->lastPlaced()->GetComponent<survival_kit::SleepSpot>();
  ASSERT_TRUE(spot);
  EXPECT_TRUE(hub->members().StartSleeping.Try(spot));
}

TEST_F(ActTest, TheHudOpensItsPagesOnlyWhileThePlayerCanUseThem) {
  GameObject& hudObject = eng.CreateObject("Hud");
  auto& hud = hudObject.AddComponent<survival_kit::HudController>();
  Frame();
  EXPECT_EQ(hud.Player(), hub);
  EXPECT_TRUE(hud.ToggleInventory());
  EXPECT_EQ(hud.Page.Get(), survival_kit::HudPage::Inventory);
  EXPECT_TRUE(inv->InventoryOpen.Get());
  EXPECT_TRUE(hud.OpenCrafting("Tools"));
  EXPECT_EQ(hud.Page.Get(), survival_kit::HudPage::Crafting);
  EXPECT_EQ(hud.RequestedCategory.Get(), "Tools");
  hub->Health.Set(0);
  EXPECT_EQ(hud.Page.Get(), survival_kit::HudPage::None) << "death closes the window";
  EXPECT_FALSE(hud.OpenInventory());
}

}  // namespace
}  // namespace survival_test
