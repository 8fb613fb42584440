// The crafting queue and its rows: what an order takes, the countdown it shows, what a cancel
// gives back, the order rows run in; and the crafting window's tab bar.
#include <gtest/gtest.h>

#include "kits/survival/crafting/craft_queue.h"
#include "kits/survival/crafting/crafting_tab.h"
#include "kits/survival/presentation/hud_controller.h"
#include "survival/crafting_menu.h"
#include "survival/queue_element.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

class CraftTest : public SurvivalTest {
 protected:
  CraftTest() {
    player = &Survivor();
    inv = &Inventory(*player);
    queue = player->FindChild("CraftQueue")->GetComponent<survival_kit::CraftQueue>();
    Give("Wood", 10);
    Give("Stone", 5);
  }
  void Give(const std::string& name, int n) {
    int added = 0;
    inv->AddItemToCollection(name, n, "Inventory", added);
  }
  int Has(const std::string& name) { return inv->Collection("Inventory")->CountOf(name); }
  QueueElement* Row(size_t i) { return static_cast<QueueElement*>(queue->Rows().at(i)); }
  std::string Text(QueueElement* row) { return row->m_RemainedTime->text; }

  GameObject* player;
  survival_kit::InventoryManager* inv;
  survival_kit::CraftQueue* queue;
};

TEST_F(CraftTest, AnOrderTakesAllItsIngredientsAtOnceAndCountsDown) {
  ASSERT_TRUE(inv->TryCraft("Stone Axe", 3));
  EXPECT_EQ(Has("Wood"), 4) << "3 units x 2 wood";
  EXPECT_EQ(Has("Stone"), 2);
  QueueElement* row = Row(0);
  EXPECT_EQ(Text(row), "5s (x3)");
  EXPECT_EQ(row->m_Icon->sprite, "Stone Axe");
  EXPECT_EQ(row->m_ProgressBar->fillAmount, 0.f);

  struct Mark {
    float at;  // seconds since the order
    const char* text;
    int axes;
  };
  const Mark marks[] = {
      {0.5f, "5s (x3)", 0}, {4.2f, "1s (x3)", 0},  {5.1f, "5s (x2)", 1},
      {9.9f, "1s (x2)", 1}, {10.1f, "5s (x1)", 2}, {14.9f, "1s (x1)", 2},
  };
  float now = 0;
  for (const Mark& m : marks) {
    RunFor(m.at - now);
    now = m.at;
    EXPECT_EQ(Text(row), m.text) << m.at << " s";
    EXPECT_EQ(Has("Stone Axe"), m.axes) << m.at << " s";
  }
  EXPECT_NEAR(row->m_ProgressBar->fillAmount, 0.98f, 0.01f);
  RunFor(0.2f);
  EXPECT_EQ(Has("Stone Axe"), 3) << "the last unit at 15 s";
  EXPECT_TRUE(queue->Rows().empty()) << "the row is gone after its last unit";
}

TEST_F(CraftTest, CancellingGivesBackEveryUnitNotYetMadeAndStartsTheNextOrder) {
  ASSERT_TRUE(inv->TryCraft("Stone Axe", 3));
  ASSERT_TRUE(inv->TryCraft("Kindling", 2));  // waits behind the axes
  EXPECT_EQ(queue->Rows().size(), 2u);
  EXPECT_EQ(Text(Row(0)), "0s (x2)") << "the newest order is on top and waits with its first text";
  EXPECT_EQ(Has("Wood"), 2);
  RunFor(6.f);
  EXPECT_EQ(Has("Stone Axe"), 1);
  EXPECT_EQ(Has("Kindling"), 0) << "first come, first served";

  Row(1)->CancelCrafting();  // the axes, two of them not yet made (one halfway)
  EXPECT_EQ(Has("Wood"), 2 + 4);
  EXPECT_EQ(Has("Stone"), 2 + 2);
  EXPECT_EQ(Has("Kindling"), 2) << "the waiting order starts at once (it takes no time)";
  Frame();
  EXPECT_TRUE(queue->Rows().empty());
  RunFor(10.f);
  EXPECT_EQ(Has("Stone Axe"), 1) << "nothing more after the cancel";
}

TEST_F(CraftTest, ARecipeWithoutDurationMakesTheWholeOrderAtOnce) {
  ASSERT_TRUE(inv->TryCraft("Kindling", 4));
  EXPECT_EQ(Has("Kindling"), 4);
  EXPECT_EQ(Has("Wood"), 6);
  EXPECT_EQ(queue->ActiveRow(), nullptr) << "the queue is free again";
  ASSERT_TRUE(inv->TryCraft("Stone Axe", 1));
  EXPECT_NE(queue->ActiveRow(), nullptr);
}

TEST_F(CraftTest, TheQueueRefusesOrdersItCannotTakeOrPayFor) {
  queue->maxRows = 2;
  EXPECT_TRUE(inv->TryCraft("Stone Axe", 1));
  EXPECT_TRUE(inv->TryCraft("Stone Axe", 1));
  EXPECT_FALSE(inv->TryCraft("Stone Axe", 1)) << "full";
  EXPECT_EQ(Has("Wood"), 6);
  queue->maxRows = 6;
  EXPECT_FALSE(inv->TryCraft("Stone Axe", 4)) << "needs 8 wood, 6 are there";
  EXPECT_FALSE(inv->TryCraft("Wood", 1)) << "no recipe";
  EXPECT_EQ(Has("Wood"), 6);
}

TEST_F(SurvivalTest, ARowCancelledOrStartedBeforeItsOrderDoesNothingButLeave) {
  GameObject& object =
      scene().Instantiate(survival::QueueRowPrefab(), {0, 0, 0}, engine::Quat(1, 0, 0, 0));
  engine::Ref<GameObject> kept(&object);
  auto* row = object.GetComponent<QueueElement>();
  int cancels = 0;
  row->Cancel.AddListener([&](survival_kit::CraftRow* const&) { ++cancels; });
  row->StartCrafting();
  row->CancelCrafting();
  EXPECT_EQ(cancels, 1);
  Frame();
  EXPECT_FALSE(kept) << "the row is gone";
}

class MenuTest : public SurvivalTest {
 protected:
  GameObject& Tab(GameObject& bar, const std::string& name, float x) {
    GameObject& o = eng.CreateObject(name, &bar);
    o.transform().SetLocalPosition({x, 0, 0});
    o.AddComponentWith<survival_kit::CraftingTab>([&](survival_kit::CraftingTab& t) {
      t.DisplayName = name + " tab";
      t.Category = name;
    });
    return o;
  }
  static engine::Prefab Highlight() {
    return [](engine::Scene& s) -> GameObject& {
      GameObject& o = s.CreateObject("Highlight");
      o.transform().SetLocalScale({3, 3, 3});
      return o;
    };
  }
};

TEST_F(MenuTest, TheHighlightFollowsTheChosenTabAndTheListHearsOnlyNewTabs) {
  GameObject& window = eng.CreateObject("CraftingWindow");
  GameObject& bar = eng.CreateObject("Tabs", &window);
  GameObject& tools = Tab(bar, "Tools", 10);
  GameObject& food = Tab(bar, "Food", 20);
  GameObject& title = eng.CreateObject("m_CategoryName", &window);
  auto& titleText = title.AddComponent<engine::UiText>();
  GameObject& hudObject = eng.CreateObject("Hud");
  auto& hud = hudObject.AddComponent<survival_kit::HudController>();
  auto& menu = window.AddComponentWith<CraftingMenu>([&](CraftingMenu& m) {
    m.m_FirstSelected = tools.GetComponent<survival_kit::CraftingTab>();
    m.m_SelectionHighlight = Highlight();
    m.m_CategoryName = &titleText;
  });
  int notices = 0;
  menu.SelectedCategory.AddChangeListener([&] { ++notices; });
  ASSERT_EQ(menu.m_Categories.size(), 2u);
  Frame();

  GameObject* highlight = menu.m_SpawnedBackground.get();
  ASSERT_TRUE(highlight);
  EXPECT_EQ(highlight->parent(), &bar);
  EXPECT_EQ(highlight->siblingIndex(), 0u) << "behind the tabs";
  EXPECT_EQ(highlight->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(highlight->activeSelf());
  EXPECT_EQ(menu.SelectedCategory.Get().get(), tools.GetComponent<survival_kit::CraftingTab>());
  EXPECT_EQ(titleText.text, "Tools tab");
  const int first = notices;

  food.GetComponent<survival_kit::CraftingTab>()->Press();
  EXPECT_EQ(highlight->transform().position().x, 20.f);
  EXPECT_EQ(titleText.text, "Food tab");
  EXPECT_EQ(notices, first + 1);
  highlight->transform().SetPosition({0, 0, 0});
  food.GetComponent<survival_kit::CraftingTab>()->Press();
  EXPECT_EQ(highlight->transform().position().x, 20.f) << "the highlight moves again";
  EXPECT_EQ(notices, first + 1) << "the same tab does not notify the recipe list again";

  hud.OpenCrafting("Tools");  // a station asks for its category
  EXPECT_EQ(menu.SelectedCategory.Get().get(), tools.GetComponent<survival_kit::CraftingTab>());
}

TEST_F(MenuTest, AMenuWithoutTabsSaysItIsUseless) {
  GameObject& window = eng.CreateObject("CraftingWindow");
  GameObject& bar = eng.CreateObject("Tabs", &window);
  GameObject& hidden = Tab(bar, "Hidden", 0);
  hidden.SetActive(false);
  window.AddComponent<CraftingMenu>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "No categories were found as children, this menu is useless!"));
  Frame();
}

}  // namespace
}  // namespace survival_test
