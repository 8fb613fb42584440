#include "game/survival_content.h"

#include "game/content_reader.h"
#include "kits/survival/assets/resource_assets.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/items/item_content.h"
#include "kits/survival/vitals/vitals_settings.h"
#include "survival/inventory_grid_settings.h"
#include "survival/kit_hooks.h"
#include "survival/scriptable_singleton.h"
#include "survival/startup_items.h"

namespace game {

survival_kit::ContentSource ReadSurvivalSource(const std::string& relative) {
  survival_kit::ContentSource source;
  source.file = kSurvivalContentDir + relative;
  std::optional<std::string> text = ReadContent(source.file);
  if (!text) {
    source.missing = true;
    return source;
  }
  source.text = std::move(*text);
  return source;
}

namespace {

template <class T>
std::vector<std::shared_ptr<T>> One(std::shared_ptr<T> asset) {
  return {std::move(asset)};
}

}  // namespace

void InstallSurvival() {
  using survival_kit::ResourceAssets;
  survival::InstallSurvivalKitHooks();
  ResourceAssets::RegisterLoader<survival_kit::ItemCatalog>([] {
    return One(survival_kit::LoadItemCatalog(
        ReadSurvivalSource("categories.json"), ReadSurvivalSource("properties.json"),
        ReadSurvivalSource("items.json"), ReadSurvivalSource("recipes.json")));
  });
  ResourceAssets::RegisterLoader<survival_kit::BuildingCatalog>([] {
    const auto items = ScriptableSingleton<survival_kit::ItemCatalog>::Instance();
    const survival_kit::ItemCatalog none;
    return One(survival_kit::LoadBuildingCatalog(ReadSurvivalSource("building.json"),
                                                 items ? *items : none));
  });
  ResourceAssets::RegisterLoader<survival_kit::VitalsSettings>([] {
    return One(std::make_shared<survival_kit::VitalsSettings>(
        survival_kit::LoadVitalsSettings(ReadSurvivalSource("settings/vitals.json"))));
  });
  ResourceAssets::RegisterLoader<InventoryGridSettings>([] {
    return One(std::make_shared<InventoryGridSettings>(
        survival::LoadInventoryGridSettings(ReadSurvivalSource("settings/inventory.json"))));
  });
  ResourceAssets::RegisterLoader<survival::StartingItems>([] {
    const auto items = ScriptableSingleton<survival_kit::ItemCatalog>::Instance();
    const survival_kit::ItemCatalog none;
    return One(std::make_shared<survival::StartingItems>(survival::LoadStartingItems(
        ReadSurvivalSource("starting_items.json"), items ? *items : none)));
  });
}

}  // namespace game
