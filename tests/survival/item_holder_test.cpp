// The item holder and the slot collections: how much goes in, how much comes out, and how often
// the holder tells its watchers.
#include <gtest/gtest.h>

#include <cstdint>

#include "survival/item_holder.h"
#include "survival/slot_collection_tools.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using survival_kit::ItemInstance;
using survival_kit::ItemSlot;

class HolderTest : public ::testing::Test {
 protected:
  HolderTest() : catalog(TestCatalog()) {}
  std::shared_ptr<ItemInstance> Stack(const std::string& name, int count) {
    return std::make_shared<ItemInstance>(catalog->FindByName(name), count);
  }
  // A holder that counts its Updated.
  std::unique_ptr<ItemHolder> Holder(int* updates) {
    auto h = std::make_unique<ItemHolder>();
    h->Updated.AddListener([updates](survival_kit::ItemCell* const&) { ++*updates; });
    return h;
  }
  std::shared_ptr<survival_kit::ItemCatalog> catalog;
};

TEST_F(HolderTest, AddingFillsUpToTheStackSizeAndTellsTwice) {
  struct Case {
    const char* what;
    const char* held;  // nullptr: empty
    int count, amount;
    bool result;
    int added, after, updates;
  };
  const Case cases[] = {
      {"empty cell, 25 into 10", nullptr, 0, 25, true, 10, 10, 2},
      {"8 of the same, add 5", "Wood", 8, 5, true, 2, 10, 2},
      {"8 of the same, add the most an int holds", "Wood", 8, INT32_MAX, true, 2, 10, 2},
      {"a full stack of the same", "Wood", 10, 3, false, 0, 10, 2},
      {"a different item", "Stone", 4, 3, false, 0, 4, 0},
      {"nothing to add", "Wood", 4, 0, false, 0, 4, 0},
  };
  for (const Case& c : cases) {
    int updates = 0;
    auto h = Holder(&updates);
    if (c.held) h->SetItem(Stack(c.held, c.count));
    updates = 0;
    int added = -1;
    EXPECT_EQ(h->TryAddItem(catalog->FindByName("Wood"), c.amount, added), c.result) << c.what;
    EXPECT_EQ(added, c.added) << c.what;
    EXPECT_EQ(updates, c.updates) << c.what;
    EXPECT_EQ(h->HasItem() ? h->CurrentItem->CurrentInStack() : 0, c.after) << c.what;
  }
}

TEST_F(HolderTest, RemovingTakesPartOfAStackOrEmptiesTheCell) {
  struct Case {
    int amount, removed, left, updates;
  };
  for (const Case c : {Case{3, 3, 2, 2}, Case{5, 5, 0, 1}, Case{9, 5, 0, 1}}) {
    int updates = 0;
    auto h = Holder(&updates);
    auto stack = Stack("Stone", 5);
    h->SetItem(stack);
    updates = 0;
    int removed = -1;
    h->RemoveFromStack(c.amount, removed);
    EXPECT_EQ(removed, c.removed) << c.amount;
    EXPECT_EQ(updates, c.updates) << c.amount;
    EXPECT_EQ(h->HasItem(), c.left > 0);
    if (c.left == 0) {
      EXPECT_EQ(stack->CurrentInStack(), 5) << "the detached stack keeps its count";
    }
  }
  int updates = 0;
  auto empty = Holder(&updates);
  int removed = -1;
  empty->RemoveFromStack(2, removed);
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(updates, 0);
}

TEST_F(HolderTest, AReplacedItemNoLongerReachesTheWatchers) {
  int updates = 0;
  auto h = Holder(&updates);
  auto a = Stack("Wood", 3);
  auto b = Stack("Stone", 3);
  h->SetItem(a);
  EXPECT_EQ(updates, 1) << "SetItem tells once";
  h->SetItem(b);
  updates = 0;
  a->SetCurrentInStack(1);
  EXPECT_EQ(updates, 0);
  b->SetCurrentInStack(1);
  b->SetCurrentInStack(1);
  EXPECT_EQ(updates, 2) << "every count setting tells, even to the same count";
  EXPECT_EQ(a->StackChanged.listenerCount(), 0u);
  EXPECT_EQ(b->StackChanged.listenerCount(), 1u);
  EXPECT_EQ(b->PropertyChanged.listenerCount(), 1u);
}

TEST_F(HolderTest, APropertyChangeOfTheHeldItemTellsTheWatchers) {
  int updates = 0;
  auto h = Holder(&updates);
  auto jacket = Stack("Jacket", 1);
  h->SetItem(jacket);
  updates = 0;
  EXPECT_TRUE(jacket->SetProperty({"Disable Underwear", false}));
  EXPECT_EQ(updates, 1);
}

std::vector<ItemSlot> Slots(int n) {
  std::vector<ItemSlot> slots;
  for (int i = 0; i < n; ++i) slots.push_back({std::make_shared<ItemHolder>()});
  return slots;
}

TEST_F(HolderTest, CollectionsAddToTheFirstCellThatTakesTheItem) {
  auto slots = Slots(2);
  slots[1].Holder->SetItem(Stack("Wood", 5));
  int added = 0;
  EXPECT_TRUE(SlotCollectionTools::AddItem(catalog->FindByName("Wood"), 3, slots, added));
  EXPECT_EQ(added, 3);
  EXPECT_EQ(slots[0].Holder->CurrentItem->CurrentInStack(), 3) << "a new stack in the first cell";
  EXPECT_EQ(slots[1].Holder->CurrentItem->CurrentInStack(), 5) << "the stack further down waits";

  auto full = Slots(2);
  full[0].Holder->SetItem(Stack("Stone", 10));
  full[1].Holder->SetItem(Stack("Wood", 9));
  EXPECT_TRUE(SlotCollectionTools::AddItem(catalog->FindByName("Wood"), 4, full, added));
  EXPECT_EQ(added, 1) << "what does not fit is the caller's";
}

TEST_F(HolderTest, CollectionsRemoveByNameInOrderAndClearEmptiedCells) {
  auto slots = Slots(3);
  slots[0].Holder->SetItem(Stack("Stone", 4));
  slots[1].Holder->SetItem(Stack("Wood", 4));
  slots[2].Holder->SetItem(Stack("Stone", 4));
  int removed = 0;
  SlotCollectionTools::RemoveItems("Stone", 6, slots, removed);
  EXPECT_EQ(removed, 6);
  EXPECT_FALSE(slots[0].Holder->HasItem());
  EXPECT_EQ(slots[1].Holder->CurrentItem->CurrentInStack(), 4);
  EXPECT_EQ(slots[2].Holder->CurrentItem->CurrentInStack(), 2);
  SlotCollectionTools::RemoveItems("Stone", 6, slots, removed);
  EXPECT_EQ(removed, 2) << "only what is there";
}

TEST_F(SurvivalTest, TheInventoryMovesSplitsStacksAndSwapsByDragAndDrop) {
  GameObject& player = Survivor();
  auto& inv = Inventory(player);
  auto& bag = *inv.Collection("Inventory");
  auto& worn = *inv.Collection("Equipment");
  int added = 0;
  inv.AddItemToCollection("Wood", 8, "Inventory", added);
  inv.AddItemToCollection("Jacket", 1, "Inventory", added);
  ASSERT_EQ(bag.Slots[1].Holder->CurrentItem->Name(), "Jacket");

  EXPECT_TRUE(inv.MoveItem(bag, 0, bag, 5, 3)) << "split three off";
  EXPECT_EQ(bag.Slots[0].Holder->CurrentItem->CurrentInStack(), 5);
  EXPECT_EQ(bag.Slots[5].Holder->CurrentItem->CurrentInStack(), 3);
  EXPECT_TRUE(inv.MoveItem(bag, 5, bag, 0)) << "stack them again";
  EXPECT_EQ(bag.Slots[0].Holder->CurrentItem->CurrentInStack(), 8);
  EXPECT_FALSE(bag.Slots[5].Holder->HasItem());
  EXPECT_FALSE(inv.MoveItem(bag, 0, worn, 0)) << "wood is not worn";
  EXPECT_FALSE(inv.MoveItem(bag, 1, worn, 0)) << "a jacket is not a hat";
  EXPECT_TRUE(inv.MoveItem(bag, 1, worn, 1)) << "the torso slot takes it";
  EXPECT_TRUE(inv.MoveItem(bag, 0, bag, 3));
  EXPECT_EQ(bag.Slots[3].Holder->CurrentItem->Name(), "Wood");
  inv.AddItemToCollection("Stone", 2, "Inventory", added);
  EXPECT_TRUE(inv.MoveItem(bag, 0, bag, 3)) << "different items change places";
  EXPECT_EQ(bag.Slots[3].Holder->CurrentItem->Name(), "Stone");
  EXPECT_EQ(bag.Slots[0].Holder->CurrentItem->Name(), "Wood");
}

}  // namespace
}  // namespace survival_test
