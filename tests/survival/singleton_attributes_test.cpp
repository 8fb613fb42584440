// The settings-asset singleton and the authoring annotations as the loader and inspector read
// them.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "kits/survival/assets/resource_assets.h"
#include "kits/survival/items/item_catalog.h"
#include "survival/authoring_attributes.h"
#include "survival/inventory_grid_settings.h"
#include "survival/scriptable_singleton.h"

namespace {

struct WeatherTable {
  int id = 0;
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() { survival_kit::ResourceAssets::Reset(); }
  ~SingletonTest() override { survival_kit::ResourceAssets::Reset(); }
};

TEST_F(SingletonTest, TheFirstAssetFoundIsAlwaysTheOne) {
  survival_kit::ResourceAssets::RegisterLoader<WeatherTable>([] {
    return std::vector<std::shared_ptr<WeatherTable>>{
        std::make_shared<WeatherTable>(WeatherTable{1}),
        std::make_shared<WeatherTable>(WeatherTable{2})};
  });
  auto first = ScriptableSingleton<WeatherTable>::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(ScriptableSingleton<WeatherTable>::Instance(), first);
}

TEST_F(SingletonTest, WithoutAnAssetEveryRequestSaysSoAndTheNextTriesAgain) {
  engine::LogCapture log;
  EXPECT_FALSE(ScriptableSingleton<survival_kit::ItemCatalog>::Instance());
  EXPECT_FALSE(ScriptableSingleton<survival_kit::ItemCatalog>::Instance());
  EXPECT_EQ(log.Count("[ScriptableSingleton] - No object of type 'ItemCatalog' was found in the "
                      "project!"),
            2);
  survival_kit::ResourceAssets::Add(std::make_shared<survival_kit::ItemCatalog>());
  EXPECT_TRUE(ScriptableSingleton<survival_kit::ItemCatalog>::Instance());
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(HideSwitchAttribute, EachFormSetsItsOwnComparisonAndKeepsTheOthers) {
  const HideSwitchAttribute byInt("m_Mode", 3, 10.f);
  EXPECT_EQ(byInt.m_BasedOnValue, "m_Mode");
  EXPECT_EQ(byInt.m_IndentAmount, 10.f);
  EXPECT_EQ(byInt.m_ShowOnInt, 3);
  EXPECT_EQ(byInt.m_ShowOnString, "s");
  EXPECT_EQ(byInt.m_ShowOnFloat, -1.f);
  EXPECT_EQ(byInt.m_ShowOnVector3, engine::Vec3(1, 1, 1));
  EXPECT_FALSE(byInt.m_ShowOnBool);
  const HideSwitchAttribute byText("m_Name", "wolf", 5.f);
  EXPECT_EQ(byText.m_ShowOnString, "wolf") << "a quoted text is not taken for a flag";
  EXPECT_FALSE(byText.m_ShowOnBool);
  EXPECT_EQ(byText.m_ShowOnInt, -1);
  const HideSwitchAttribute byBool("m_EnableScrolling", true, 20.f);
  EXPECT_TRUE(byBool.m_ShowOnBool);
  EXPECT_EQ(HideSwitchAttribute("m_Scale", 2.5f, 0).m_ShowOnFloat, 2.5f);
  EXPECT_EQ(HideSwitchAttribute("m_At", engine::Vec3(0, 1, 0), 0).m_ShowOnVector3,
            engine::Vec3(0, 1, 0));
}

TEST(InventoryGridSettings, TheInspectorShowsTheSwitchedFieldOnlyWhileItsSwitchIsOn) {
  InventoryGridSettings s;
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& line : survival::Inspect(s, InventoryGridSettings::Fields())) {
      out.push_back(line.name);
      if (line.name == "m_ScrollSensitivity") {
        EXPECT_EQ(line.indent, 20.f);
      }
      if (line.name == "m_Rows") {
        EXPECT_FALSE(line.editable);
      }
    }
    return out;
  };
  const auto off = names();
  EXPECT_EQ(std::count(off.begin(), off.end(), "m_ScrollSensitivity"), 0);
  s.m_EnableScrolling = true;
  const auto on = names();
  EXPECT_EQ(std::count(on.begin(), on.end(), "m_ScrollSensitivity"), 1);
}

TEST(InventoryGridSettings, TheLoaderRefusesReadOnlyAndWrongMembersOneLineEach) {
  engine::LogCapture log;
  const auto s = survival::LoadInventoryGridSettings(
      {"survival/settings/inventory.json",
       R"({"m_InventorySlots": 30, "m_Columns": 0, "m_Rows": 9, "m_EnableScrolling": "yes",
           "m_ScrollSensitivity": 12, "m_Colour": 1})"});
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "Content survival/settings/inventory.json: m_Colour: is not a known member",
                "Content survival/settings/inventory.json: m_EnableScrolling: has the wrong type",
                "Content survival/settings/inventory.json: m_Rows: is shown only and cannot be set",
                "Content survival/settings/inventory.json: m_Columns: must be at least 1"}));
  EXPECT_EQ(s.m_InventorySlots, 30);
  EXPECT_EQ(s.m_Columns, 6);
  EXPECT_EQ(s.m_Rows, 5) << "worked out, not read";
  EXPECT_EQ(s.m_ScrollSensitivity, 12.f)
      << "a hidden field still loads: annotations change nothing";
  EXPECT_FALSE(s.m_EnableScrolling);
}

TEST(InventoryGridSettings, CountsTheHudCannotShowKeepTheirDefaults) {
  engine::LogCapture log;
  const auto s = survival::LoadInventoryGridSettings(
      {"survival/settings/inventory.json",
       R"({"m_InventorySlots": 2147483647, "m_HotbarSlots": 37, "m_Columns": 2147483647})"});
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "Content survival/settings/inventory.json: m_InventorySlots: must be at most 36",
                "Content survival/settings/inventory.json: m_HotbarSlots: must be at most 36",
                "Content survival/settings/inventory.json: m_Columns: must be at most 36"}));
  EXPECT_EQ(s.m_InventorySlots, 24);
  EXPECT_EQ(s.m_HotbarSlots, 6);
  EXPECT_EQ(s.m_Columns, 6);
  EXPECT_EQ(s.m_Rows, 4);

  log.Clear();
  const auto most = survival::LoadInventoryGridSettings(
      {"survival/settings/inventory.json",
       R"({"m_InventorySlots": 36, "m_HotbarSlots": 36, "m_Columns": 36})"});
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(most.m_InventorySlots, 36);
  EXPECT_EQ(most.m_HotbarSlots, 36);
  EXPECT_EQ(most.m_Rows, 1);
}

}  // namespace
