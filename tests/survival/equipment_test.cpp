// Worn clothing on the body, the underwear rule, the armour it gives, and the starting items.
#include <gtest/gtest.h>

#include "survival/character_equipment.h"
#include "survival/item_holder.h"
#include "survival/startup_items.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using survival_kit::ItemInstance;

class WearTest : public SurvivalTest {
 protected:
  WearTest() {
    player = &Survivor();
    worn = Inventory(*player).Collection("Equipment");
  }
  void Wear(const std::string& item, survival_kit::EquipmentSlot slot) {
    for (auto& s : worn->Slots)
      if (s.Accepts == slot) s.Holder->SetItem(std::make_shared<ItemInstance>(Item(item), 1));
  }
  void TakeOff(survival_kit::EquipmentSlot slot) {
    for (auto& s : worn->Slots)
      if (s.Accepts == slot) s.Holder->SetItem(nullptr);
  }
  bool Shown(const std::string& name) { return player->FindChild(name)->activeSelf(); }

  GameObject* player;
  survival_kit::ItemGrid* worn;
};

TEST_F(WearTest, WornClothingShowsAndTheUnderwearFollowsTheDisablingItems) {
  using survival_kit::EquipmentSlot;
  EXPECT_FALSE(Shown("Clothing[Jacket]"));
  EXPECT_TRUE(Shown("Underwear"));

  Wear("Trousers", EquipmentSlot::Legs);
  EXPECT_TRUE(Shown("Clothing[Trousers]"));
  EXPECT_TRUE(Shown("Underwear")) << "trousers do not disable it";
  Wear("Jacket", EquipmentSlot::Torso);
  EXPECT_TRUE(Shown("Clothing[Jacket]"));
  EXPECT_FALSE(Shown("Underwear"));
  EXPECT_EQ(Hub(*player).Defense.Get(), 9) << "armour of everything worn";

  TakeOff(EquipmentSlot::Torso);
  EXPECT_FALSE(Shown("Clothing[Jacket]"));
  EXPECT_TRUE(Shown("Underwear")) << "the last disabling item is off";
  EXPECT_TRUE(Shown("Clothing[Trousers]"));
  EXPECT_EQ(Hub(*player).Defense.Get(), 3);
  auto* equipment = player->GetComponent<CharacterEquipment>();
  for (auto& piece : equipment->m_EquipmentPieces) {
    if (piece.ItemName() == "Jacket") {
      EXPECT_EQ(piece.CorrespondingHolder(), nullptr);
    }
  }
}

TEST_F(SurvivalTest, AWornItemMovedBetweenHoldersStaysShownWhateverTheOrderOfNotices) {
  for (bool newFirst : {true, false}) {
    GameObject& body = eng.CreateObject("Body");
    GameObject& coat = eng.CreateObject("Coat", &body);
    GameObject& coatTrim = eng.CreateObject("CoatTrim", &body);
    auto& equipment = body.AddComponent<CharacterEquipment>();
    equipment.m_EquipmentPieces = {{"Jacket", &coat}, {"Jacket", &coatTrim}};
    ItemHolder from, to;
    auto jacket = std::make_shared<ItemInstance>(Item("Jacket"), 1);
    from.SetItem(jacket);
    equipment.On_EquipmentChanged(&from);
    EXPECT_TRUE(coat.activeSelf());
    EXPECT_TRUE(coatTrim.activeSelf()) << "two pieces of one name, one holder";

    from.SetItem(nullptr);
    to.SetItem(jacket);
    survival_kit::ItemCell* first = newFirst ? &to : &from;
    survival_kit::ItemCell* second = newFirst ? &from : &to;
    equipment.On_EquipmentChanged(first);
    equipment.On_EquipmentChanged(second);
    for (auto& piece : equipment.m_EquipmentPieces) {
      EXPECT_TRUE(piece.Object()->activeSelf()) << (newFirst ? "new first" : "old first");
      EXPECT_EQ(piece.CorrespondingHolder(), &to);
    }
  }
}

TEST_F(SurvivalTest, WithoutPiecesOrUnderwearNothingBreaks) {
  GameObject& body = eng.CreateObject("Body");
  GameObject& underwear = eng.CreateObject("Underwear", &body);
  underwear.SetActive(false);
  auto& equipment = body.AddComponent<CharacterEquipment>();
  equipment.HandleUnderwear();
  EXPECT_FALSE(underwear.activeSelf()) << "no underwear assigned: left alone";
  equipment.m_Underwear = &underwear;
  equipment.HandleUnderwear();
  EXPECT_TRUE(underwear.activeSelf()) << "no pieces: nothing disables it";
  equipment.On_EquipmentChanged(nullptr);
}

TEST_F(SurvivalTest, StartingItemsFillTheInventoryInOrderThenTheHotbar) {
  survival::SurvivorSetup setup;
  setup.startingItems.Inventory = {{"Wood", 25}, {"Stone", 1}, {"Unobtainium", 4}};
  setup.startingItems.Hotbar = {{"Wood", 3}};
  // Which collection hears first: the inventory's entries run before the hotbar's.
  std::vector<std::string> order;
  setup.items = catalog;
  GameObject& player =
      scene().Instantiate(survival::SurvivorPrefab(setup), {0, 0, 0}, engine::Quat(1, 0, 0, 0));
  auto& inv = Inventory(player);
  auto& bag = *inv.Collection("Inventory");
  auto& bar = *inv.Collection("Hotbar");
  inv.ItemsChanged.AddListener([&](survival_kit::ItemCell* const& cell) {
    for (auto* grid : {&bag, &bar})
      for (auto& s : grid->Slots)
        if (s.Holder.get() == cell && (order.empty() || order.back() != grid->Name))
          order.push_back(grid->Name);
  });
  Frame();
  std::vector<int> counts;
  for (auto& s : bag.Slots)
    if (s.Holder->HasItem()) counts.push_back(s.Holder->CurrentItem->CurrentInStack());
  EXPECT_EQ(counts, (std::vector<int>{10, 10, 5, 1}));
  EXPECT_EQ(bar.Slots[0].Holder->CurrentItem->CurrentInStack(), 3);
  EXPECT_EQ(order, (std::vector<std::string>{"Inventory", "Hotbar"}));
  for (const auto& line : log.lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << "an unknown item adds nothing, silently";
}

TEST_F(SurvivalTest, AddingToACollectionThatDoesNotExistWarns) {
  GameObject& player = Survivor();
  auto& inv = Inventory(player);
  int added = -1;
  EXPECT_FALSE(inv.AddItemToCollection("Wood", 2, "Backpack", added));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "No collection with the name 'Backpack' was found! No item added."));
  EXPECT_EQ(added, 0);
  inv.SetEnabled(false);
  EXPECT_FALSE(inv.AddItemToCollection("Wood", 2, "Inventory", added)) << "a disabled manager";
}

TEST_F(SurvivalTest, StartingItemsContentRefusesUnknownItemsAndBadCounts) {
  const survival_kit::ContentSource src{"survival/starting_items.json", R"({
    "Inventory": [{"Name": "Wood", "Count": 3}, {"Name": "Gold"}, {"Name": "Stone", "Count": 0}],
    "Hotbar": [{"Name": "Stone Axe"}]})"};
  engine::LogCapture lines;
  const auto items = survival::LoadStartingItems(src, *catalog);
  EXPECT_EQ(lines.Texts(),
            (std::vector<std::string>{
                "Content survival/starting_items.json: Inventory[1].Name: 'Gold' is "
                "not an item of items.json",
                "Content survival/starting_items.json: Inventory[2].Count: must be at "
                "least 1"}));
  ASSERT_EQ(items.Inventory.size(), 1u);
  EXPECT_EQ(items.Inventory[0].Count(), 3);
  ASSERT_EQ(items.Hotbar.size(), 1u);
  EXPECT_EQ(items.Hotbar[0].Count(), 1) << "the count defaults to one";
}

}  // namespace
}  // namespace survival_test
