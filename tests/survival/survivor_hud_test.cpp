// The survivor's HUD as a player meets it: laid out inside the screen at both shapes, the bag
// window's drags, splits and taps through the pointer, the hotbar's taps, the prompt, crafting
// from its page and the damage indicator.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/interface_layers.h"
#include "engine/ui.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/world/item_pickup.h"
#include "survival/item_window.h"
#include "survival/survivor_hud.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using engine::Vec2;
using survival_kit::HudPage;

class HudTest : public SurvivalTest {
 protected:
  void Start(int width, int height) {
    eng.screen().width = width;
    eng.screen().height = height;
    survival::SurvivorSetup setup;
    setup.items = catalog;
    setup.pieces = pieces;
    setup.readsInputActions = true;
    player = &scene().Instantiate(
        [setup](engine::Scene& s) -> GameObject& {
          GameObject& g = survival::BuildSurvivor(s, setup);
          survival::BuildSurvivorHud(s, g);
          return g;
        },
        {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    hub = &Hub(*player);
    inv = &Inventory(*player);
    Frame(3);
    hud = survival_kit::HudController::Instance();
  }
  engine::GameObject* Obj(const std::string& name) { return eng.Find(name); }
  template <class T>
  T* Get(const std::string& name) {
    engine::GameObject* o = Obj(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  Vec2 Centre(const std::string& name) {
    auto* e = Get<engine::UiElement>(name);
    const engine::Rect r = e ? e->ScreenRect() : engine::Rect{};
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A finger or the mouse: down at one cell, along the way, up at another.
  void Drag(const std::string& from, const std::string& to) {
    const Vec2 a = Centre(from), b = Centre(to);
    eng.input().QueuePointerButton(0, true, a);
    Frame();
    eng.input().QueuePointer((a + b) * 0.5f);
    Frame();
    eng.input().QueuePointer(b);
    Frame();
    eng.input().QueuePointerButton(0, false, b);
    Frame(2);
  }
  void TapAt(const std::string& name) {
    eng.input().QueueTap(Centre(name));
    Frame(2);
  }
  int At(const char* grid, size_t i) {
    auto* cell = inv->Collection(grid)->CellAt(i);
    return cell && cell->HasItem() ? cell->CurrentItem->CurrentInStack() : 0;
  }
  void Give(const std::string& name, int n, const char* where = "Inventory") {
    int added = 0;
    inv->AddItemToCollection(name, n, where, added);
  }
  // Every widget of the HUD that shows now lies inside the screen, with readable type, and no
  // two cells or buttons overlap.
  void ExpectLaidOut(const std::string& what) {
    SCOPED_TRACE(what);
    const float w = static_cast<float>(eng.screen().width);
    const float h = static_cast<float>(eng.screen().height);
    std::vector<engine::Rect> tappable;
    for (engine::UiElement* e : eng.ui().DrawList()) {
      if (!e->gameObject().GetComponentInParent<survival_kit::HudController>()) continue;
      const engine::Rect r = e->ScreenRect();
      const std::string& name = e->gameObject().name();
      EXPECT_GE(r.x, -0.5f) << name;
      EXPECT_GE(r.y, -0.5f) << name;
      EXPECT_LE(r.x + r.w, w + 0.5f) << name;
      EXPECT_LE(r.y + r.h, h + 0.5f) << name;
      if (auto* t = dynamic_cast<engine::UiText*>(e); t && !t->text.empty()) {
        EXPECT_GE(t->fontSize * h, 11.f) << name << " is too small to read";
        EXPECT_LE(t->fontSize * h, 48.f) << name;
      }
      const bool cell = name.find("Slot[") != std::string::npos ||
                        name.find("SelectHotbar(") != std::string::npos;
      if (dynamic_cast<engine::UiButton*>(e) || (cell && dynamic_cast<engine::UiImage*>(e)))
        tappable.push_back(r);
    }
    EXPECT_GE(tappable.size(), 5u) << "each page has its buttons";
    for (size_t i = 0; i < tappable.size(); ++i)
      for (size_t j = i + 1; j < tappable.size(); ++j) {
        const engine::Rect& a = tappable[i];
        const engine::Rect& b = tappable[j];
        const bool apart = a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f ||
                           a.y + a.h <= b.y + 0.5f || b.y + b.h <= a.y + 0.5f;
        EXPECT_TRUE(apart) << "two tap targets overlap at " << a.x << "," << a.y;
      }
  }

  GameObject* player = nullptr;
  PlayerEventHandler* hub = nullptr;
  survival_kit::InventoryManager* inv = nullptr;
  survival_kit::HudController* hud = nullptr;
};

TEST_F(HudTest, EveryPageFitsALandscapeAndAnUprightScreen) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Start(w, h);
    Give("Wood", 5);
    ExpectLaidOut("play");
    EXPECT_TRUE(Get<engine::UiButton>("SelectHotbar(0)")->enabled());
    hud->OpenInventory();
    Frame(2);
    ExpectLaidOut("bag");
    EXPECT_FALSE(Get<engine::UiButton>("SelectHotbar(0)")->enabled()) << "under the window";
    hud->OpenCrafting();
    Frame(2);
    ExpectLaidOut("crafting");
    hud->Close();
    hub->SelectBuildable.TryStart();
    Frame(2);
    ExpectLaidOut("building wheel");
    hub->SelectBuildable.TryStop();
    eng.Destroy(*player);
    Frame();
  }
}

TEST_F(HudTest, StacksAreDraggedSplitAndMovedByTapsWithTheMouseOrAFinger) {
  Start(1280, 720);
  Give("Wood", 6);
  Give("Jacket", 1);
  hud->OpenInventory();
  Frame(2);
  auto* window = Get<survival::hud::ItemWindow>("InventoryWindow");
  ASSERT_TRUE(window);
  Drag("InventorySlot[0]", "InventorySlot[5]");
  EXPECT_EQ(At("Inventory", 0), 0);
  EXPECT_EQ(At("Inventory", 5), 6) << "the whole stack moves";
  // Half on: a drag splits.
  TapAt("SplitStacks");
  EXPECT_TRUE(window->splitMode);
  Drag("InventorySlot[5]", "InventorySlot[6]");
  EXPECT_EQ(At("Inventory", 5), 3);
  EXPECT_EQ(At("Inventory", 6), 3);
  TapAt("SplitStacks");
  // A tap, then another cell: the same move without dragging.
  TapAt("InventorySlot[6]");
  EXPECT_TRUE(window->selected().valid());
  TapAt("HotbarSlot[2]");
  EXPECT_EQ(At("Hotbar", 2), 3);
  EXPECT_FALSE(window->selected().valid());
  // Worn cells take their kind only; a jacket goes on the torso and covers the underwear.
  Drag("InventorySlot[1]", "EquipmentSlot[0]");
  EXPECT_EQ(At("Equipment", 0), 0) << "the head takes no jacket";
  Drag("InventorySlot[1]", "EquipmentSlot[1]");
  EXPECT_EQ(At("Equipment", 1), 1);
  EXPECT_FALSE(eng.Find("Underwear"));
  // Let go over the frame: nothing moves.
  const Vec2 frame_spot = Centre("TooltipName");
  eng.input().QueuePointerButton(0, true, Centre("InventorySlot[5]"));
  Frame();
  eng.input().QueuePointer(frame_spot);
  Frame();
  EXPECT_TRUE(window->dragging());
  eng.input().QueuePointerButton(0, false, frame_spot);
  Frame(2);
  EXPECT_EQ(At("Inventory", 5), 3);
  // What the pointer rests on is described.
  eng.input().QueuePointer(Centre("InventorySlot[5]"));
  Frame(2);
  EXPECT_EQ(Get<engine::UiText>("TooltipName")->text, "Wood");
  EXPECT_EQ(eng.interfaceLayers().TopAt(Centre("InventorySlot[5]")), window)
      << "the window is a layer of its own";
  EXPECT_TRUE(eng.interfaceLayers().HoldsPointer()) << "the mouse is let go while it is up";
}

TEST_F(HudTest, TheHotbarIsTappedThePromptNamesWhatIsAheadAndCraftingRunsFromItsPage) {
  Start(1280, 720);
  Give("Stone Axe", 1, "Hotbar");
  TapAt("SelectHotbar(0)");
  ASSERT_TRUE(hub->EquippedItem.Get());
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Stone Axe");
  EXPECT_FALSE(eng.interfaceLayers().HoldsPointer()) << "the hotbar does not stop play";
  EXPECT_FALSE(eng.interfaceLayers().IsOverInterface({640, 360}))
      << "the flash, the prompt and the bars take no presses: the view is the world's";

  GameObject& wood = Box("Pickup(Wood)", {0, 1.5f, 1.6f}, {0.6f, 0.4f, 0.6f});
  wood.AddComponentWith<survival_kit::ItemPickup>([](survival_kit::ItemPickup& p) {
    p.itemName = "Wood";
    p.amount = 3;
  });
  Frame(2);
  EXPECT_EQ(Get<engine::UiText>("InteractionPrompt")->text, "Pick up Wood x3");

  Give("Wood", 2);
  Give("Stone", 1);
  hud->OpenCrafting();
  Frame(2);
  TapAt("SelectCategory(Tools)");
  TapAt("SelectRecipe(0)");
  EXPECT_EQ(Get<engine::UiText>("RecipeName")->text, "Stone Axe");
  EXPECT_EQ(Get<engine::UiText>("Ingredient[0]")->text, "Wood  2 / 2");
  TapAt("CraftItem");
  EXPECT_EQ(inv->CountOf("Wood"), 0);
  EXPECT_EQ(Get<engine::UiText>("m_RemainedTime")->text, "5s (x1)");
  TapAt("CancelCrafting");
  EXPECT_EQ(inv->CountOf("Wood"), 2) << "cancelled from its row: the ingredients come back";
}

TEST_F(HudTest, AHitFlashesAndTheIndicatorSitsOnItsCircleTowardsTheBlow) {
  Start(1280, 720);
  hub->ChangeHealth.Try(survival_kit::HealthChangeData::Of(-30, {5, 1, 0}));  // from the right
  RunFor(0.3f);
  auto* blood = Get<engine::UiImage>("BloodScreen");
  auto* indicator = Get<engine::UiImage>("DamageIndicator");
  EXPECT_GT(blood->color.a, 0.2f);
  EXPECT_GT(indicator->color.a, 0.5f);
  const engine::Rect r = indicator->ScreenRect();
  const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  EXPECT_NEAR(centre.x, 640 + 128, 2) << "128 canvas units right of the middle";
  EXPECT_NEAR(centre.y, 360, 2);
}

}  // namespace
}  // namespace survival_test
