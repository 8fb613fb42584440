// The survivor's content as the game loads it: the shipped files become the singleton assets,
// and a missing file is one error line while everything else still loads.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/survival_content.h"
#include "kits/survival/assets/resource_assets.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/hooks.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/vitals/vitals_settings.h"
#include "platform/memory_asset_source.h"
#include "platform/sdl_asset_source.h"
#include "survival/inventory_grid_settings.h"
#include "survival/scriptable_singleton.h"
#include "survival/startup_items.h"

namespace {

class SurvivalContentTest : public ::testing::Test {
 protected:
  SurvivalContentTest() { survival_kit::ResourceAssets::Reset(); }
  ~SurvivalContentTest() override {
    survival_kit::ResourceAssets::Reset();
    survival_kit::ResetHooks();
  }
};

TEST_F(SurvivalContentTest, TheShippedContentBecomesTheSurvivorsAssets) {
  engine::LogCapture log;
  game::InstallSurvival();
  auto items = ScriptableSingleton<survival_kit::ItemCatalog>::Instance();
  auto pieces = ScriptableSingleton<survival_kit::BuildingCatalog>::Instance();
  auto start = ScriptableSingleton<survival::StartingItems>::Instance();
  auto grid = ScriptableSingleton<InventoryGridSettings>::Instance();
  auto vitals = ScriptableSingleton<survival_kit::VitalsSettings>::Instance();
  ASSERT_TRUE(items && pieces && start && grid && vitals);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_GE(items->Items.size(), 19u);
  EXPECT_EQ(pieces->Pieces.size(), 4u);
  EXPECT_FALSE(start->Inventory.empty());
  EXPECT_EQ(grid->m_InventorySlots, 24);
  EXPECT_TRUE(survival_kit::hooks().makeItemHolder) << "the game's item rules are in the kit";
}

TEST_F(SurvivalContentTest, AMissingFileIsOneLineAndTheRestLoads) {
  // The shipped files but one.
  const auto shipped = platform::SdlAssetSource::ForProcess();
  auto assets = std::make_shared<platform::MemoryAssetSource>();
  for (const char* f : {"categories.json", "properties.json", "items.json", "recipes.json",
                        "starting_items.json", "settings/vitals.json", "settings/inventory.json"}) {
    const std::string name = std::string("survival/") + f;
    auto text = shipped.Read(platform::AssetKind::Content, name);
    ASSERT_TRUE(text) << name;
    assets->Add(platform::AssetKind::Content, name, *text);
  }
  engine::Engine eng;
  eng.SetAssets(assets);
  engine::LogCapture log;
  game::InstallSurvival();
  auto pieces = ScriptableSingleton<survival_kit::BuildingCatalog>::Instance();
  ASSERT_TRUE(pieces) << "an empty catalogue, not none";
  EXPECT_TRUE(pieces->Pieces.empty());
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"Content survival/building.json: (file): cannot be read"});
  EXPECT_FALSE(ScriptableSingleton<survival_kit::ItemCatalog>::Instance()->Items.empty());
}

}  // namespace
