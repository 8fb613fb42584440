#pragma once
// An engine with a floor, the game's item rules installed in the survival kit, a small item
// catalogue and the building pieces, and helpers that put a survivor (or only a hub) in the
// scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/hooks.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/items/item_catalog.h"
#include "survival/kit_hooks.h"
#include "survival/player_event_handler.h"
#include "survival/survivor.h"

namespace survival_test {

using engine::GameObject;
using engine::Vec3;
using survival_kit::ItemCatalog;
using survival_kit::ItemDefinition;
using survival_kit::ItemDefinitionRef;

// Wood and Stone (stacks of 10), Berries (food), a Stone Axe (gathers wood), a Spear, a Bow
// shooting Arrows, clothing (Jacket with "Disable Underwear", Trousers, Hat); recipes: Stone Axe
// (2 Wood, 1 Stone, 5 s), Kindling (1 Wood, 0 s).
std::shared_ptr<ItemCatalog> TestCatalog();
std::shared_ptr<survival_kit::BuildingCatalog> TestPieces(const ItemCatalog& items);

class SurvivalTest : public ::testing::Test {
 protected:
  SurvivalTest();
  ~SurvivalTest() override;

  engine::Scene& scene() { return eng.activeScene(); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  void RunFor(float seconds) {
    const double until = eng.time().time + seconds;
    while (eng.time().time + 1e-6 < until) eng.Step(kDt);
  }
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size);

  // The whole survivor at `at`, woken, with its hub and inventory. It reads the input actions
  // only when `actionControls` is set; otherwise tests fill its input state themselves.
  GameObject& Survivor(const Vec3& at = {0, 0, 0}, survival::SurvivorSetup setup = {});
  PlayerEventHandler& Hub(GameObject& survivor) {
    return *survivor.GetComponent<PlayerEventHandler>();
  }
  survival_kit::InventoryManager& Inventory(GameObject& survivor) {
    return *survivor.GetComponent<survival_kit::InventoryManager>();
  }
  ItemDefinitionRef Item(const std::string& name) const { return catalog->FindByName(name); }

  static constexpr float kDt = 1.f / 60;
  bool actionControls = false;
  std::shared_ptr<ItemCatalog> catalog;
  std::shared_ptr<survival_kit::BuildingCatalog> pieces;
  engine::Engine eng;
  engine::LogCapture log;
};

}  // namespace survival_test
