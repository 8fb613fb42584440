#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "game/autoplay/taps.h"
#include "game/frontend/characters.h"
#include "game/input_bindings.h"
#include "game/scene_registry.h"
#include "kits/fps/npc_damage.h"
#include "kits/survival/items/inventory_manager.h"
#include "platform/memory_asset_source.h"
#include "platform/memory_data_folder.h"
#include "platform/memory_settings_store.h"
#include "platform/sdl_asset_source.h"
#include "platform/settings_keys.h"
#include "platform/settings_store.h"
#include "session/game_actions.h"
#include "session/game_manager.h"

namespace ew_fuzz {
namespace {

// Every content file the game reads.
constexpr const char* kContentFiles[] = {"splash.json",
                                         "characters.json",
                                         "gameplay.json",
                                         "ads.json",
                                         "input_bindings.json",
                                         "frontend/main_menu.json",
                                         "frontend/player_selection.json",
                                         "frontend/level_selection.json",
                                         "frontend/music.json",
                                         "levels/level1.json",
                                         "levels/level2.json",
                                         "levels/level3.json",
                                         "levels/level4.json",
                                         "levels/level5.json",
                                         "levels/level6.json",
                                         "survival/categories.json",
                                         "survival/properties.json",
                                         "survival/items.json",
                                         "survival/recipes.json",
                                         "survival/building.json",
                                         "survival/starting_items.json",
                                         "survival/settings/vitals.json",
                                         "survival/settings/inventory.json",
                                         "creatures/kinds/cannibal.json",
                                         "creatures/kinds/runner.json",
                                         "creatures/kinds/brute.json",
                                         "creatures/kinds/leaper.json",
                                         "creatures/bodies/cannibal.json",
                                         "creatures/bodies/runner.json",
                                         "creatures/bodies/brute.json",
                                         "creatures/bodies/leaper.json",
                                         "creatures/animation/humanoid.json"};

// The content files the game reads, as they ship.
const std::map<std::string, std::string>& ShippedContent() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    const platform::SdlAssetSource shipped = platform::SdlAssetSource::ForProcess();
    for (const char* name : kContentFiles)
      if (auto text = shipped.Read(platform::AssetKind::Content, name)) out[name] = *text;
    return out;
  }();
  return files;
}

// The navigation meshes built so far, as the game leaves them in its data folder. A level's
// mesh is the same whatever most inputs hold, and building it is most of what an input costs;
// the game keeps its meshes across runs the same way, and checks each against the geometry it
// was built from before using it.
std::map<std::string, std::string>& NavigationMeshes() {
  static std::map<std::string, std::string> meshes;
  return meshes;
}

bool IsNavigationMesh(const platform::MemoryDataFolder& folder, const std::string& path) {
  return path.rfind(folder.Join(folder.root(), "navmesh-"), 0) == 0;
}

}  // namespace

void WithGame(const std::string& name, std::string_view bytes,
              const std::function<void(engine::Engine&)>& use) {
  engine::ResetProcessState();
  {
    engine::LogCapture quiet;  // the lines go here, not to the terminal
    auto assets = std::make_shared<platform::MemoryAssetSource>();
    for (const auto& [file, text] : ShippedContent())
      assets->Add(platform::AssetKind::Content, file, text);
    if (!name.empty()) assets->Add(platform::AssetKind::Content, name, std::string(bytes));
    auto folder = std::make_shared<platform::MemoryDataFolder>();
    for (const auto& [path, mesh] : NavigationMeshes()) folder->WriteAll(path, mesh);
    {
      engine::Engine eng;
      eng.SetAssets(assets);
      eng.SetSettings(std::make_shared<platform::MemorySettingsStore>());
      eng.SetDataFolder(folder);
      use(eng);
    }
    for (const auto& [path, mesh] : folder->files())
      if (IsNavigationMesh(*folder, path)) NavigationMeshes()[path] = mesh;
    // To read what the game made of one input: EMBERWILD_FUZZ_LOG=1 fuzz_NAME FILE.
    if (std::getenv("EMBERWILD_FUZZ_LOG"))
      for (const engine::LogLine& line : quiet.lines())
        std::fprintf(stderr, "%s\n", line.Formatted().c_str());
  }
  engine::ResetProcessState();
}

void BuildScene(engine::Engine& engine, const std::string& scene) {
  game::RegisterScenes(engine);
  game::SetUpInput(engine);
  engine.StartScene(scene);
  engine.Step(1.f / 60);
}

void StartLevel(engine::Engine& engine, int level, bool survivor) {
  const game::CharacterKind kind =
      survivor ? game::CharacterKind::Survivor : game::CharacterKind::Hunter;
  const std::vector<game::CharacterContent> roster = game::ReadCharacters();
  int player = 1;
  for (size_t i = 0; i < roster.size(); ++i)
    if (roster[i].Kind == kind) {
      player = static_cast<int>(i) + 1;
      break;
    }
  // A player who answered the advertising question on an earlier run: no dialog covers the
  // level and takes its input.
  engine.settings().SetInt(platform::settings::kAdsConsent.key(), 4);
  GameManager::Instance().CurrentLevel = level;
  GameManager::Instance().CurrentPlayer = player;
  GameManager::Instance().SessionStatus = 1;
  BuildScene(engine, "GamePlay");
}

namespace {

constexpr float kFrame = 0.1f;

void Frames(engine::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.Step(kFrame);
}

// Presses an action for one frame and lets `after` frames pass.
void Press(engine::Engine& engine, std::string_view action, int after = 2) {
  engine.input().QueueActionTap(action);
  Frames(engine, after);
}

void TapButton(engine::Engine& engine, const std::string& name, int after = 1) {
  if (game::Tap(engine, name)) Frames(engine, after);
}

}  // namespace

void DrillSurvivor(engine::Engine& engine) {
  using survival_kit::InventoryManager;
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory || !inventory->Catalog()) return;
  // A stack of everything, so every recipe can be made and every item taken in hand (as far
  // as the bag holds them).
  for (const survival_kit::ItemDefinitionRef& item : inventory->Catalog()->Items)
    inventory->AddItem(item->Name, item->StackSize);
  Frames(engine, 1);

  Press(engine, game_actions::kInventory);
  engine.input().QueueScroll(-3);
  Frames(engine, 1);
  engine.input().QueueScroll(2);
  Frames(engine, 1);
  Press(engine, game_actions::kInventory);

  Press(engine, game_actions::kCrafting);
  for (const std::string& category : inventory->Catalog()->Categories) {
    TapButton(engine, "SelectCategory(" + category + ")");
    for (int i = 0; i < 8; ++i) {
      if (!game::Tap(engine, "SelectRecipe(" + std::to_string(i) + ")")) continue;
      Frames(engine, 1);
      // Quicker than a player taps: the queue checks the ingredients of the order itself.
      TapButton(engine, "CraftAmountUp", 0);
      TapButton(engine, "CraftAmountUp", 0);
      TapButton(engine, "CraftItem");
    }
  }
  Press(engine, game_actions::kCrafting);
  Frames(engine, 20);  // the queue works through what was ordered

  Press(engine, game_actions::kBuildWheel);
  for (int i = 0; i < 8; ++i) {
    if (!game::Tap(engine, "ChoosePiece(" + std::to_string(i) + ")")) continue;
    engine.input().AddLook({0, 30});
    Frames(engine, 2);
    Press(engine, game_actions::kRotatePiece, 1);
    Press(engine, engine::actions::kFire);
    if (!engine.Find("BuildingWheelMenu")) Press(engine, game_actions::kBuildWheel);
  }
  TapButton(engine, "CancelBuilding");

  // Each item in hand in turn, used, aimed and used again; each wearable worn.
  survival_kit::ItemGrid* bag = inventory->Collection(survival_kit::kInventoryCollection);
  survival_kit::ItemGrid* bar = inventory->Collection(survival_kit::kHotbarCollection);
  survival_kit::ItemGrid* worn = inventory->Collection(survival_kit::kEquipmentCollection);
  if (bag && bar && !bar->Slots.empty()) {
    for (size_t i = 0; i < bag->Slots.size(); ++i) {
      if (!bag->Slots[i].Holder->HasItem()) continue;
      if (!inventory->MoveItem(*bag, i, *bar, 0)) continue;
      Press(engine, game_actions::kHotbarSlots[0], 1);
      Press(engine, engine::actions::kFire);
      engine.input().QueueAction(engine::actions::kAim, true);
      Press(engine, engine::actions::kFire);
      engine.input().QueueAction(engine::actions::kAim, false);
    }
  }
  if (bag && worn)
    for (size_t i = 0; i < bag->Slots.size(); ++i)
      for (size_t w = 0; w < worn->Slots.size(); ++w)
        if (auto& item = bag->Slots[i].Holder->CurrentItem;
            item && worn->Slots[w].CanTake(item->Definition()))
          inventory->MoveItem(*bag, i, *worn, w);
  Frames(engine, 2);

  Press(engine, game_actions::kEat);
  Press(engine, game_actions::kEat);
  Press(engine, engine::actions::kInteract);
  engine.input().SetMove({0, 1});
  engine.input().QueueAction(engine::actions::kSprint, true);
  Frames(engine, 10);
  engine.input().QueueAction(engine::actions::kSprint, false);
  Press(engine, engine::actions::kJump, 5);
  Press(engine, engine::actions::kCrouch, 3);
  engine.input().SetMove({0, 0});
  Press(engine, game_actions::kSleep, 10);
  // A fall from a height, and time for hunger and thirst to tell.
  if (engine::GameObject* player = engine.FindWithTag("Player")) {
    player->transform().SetPosition(player->transform().position() + engine::kUp * 12.f);
    Frames(engine, 20);
  }
}

void HuntCreatures(engine::Engine& engine) {
  std::vector<engine::Ref<fps::NpcDamage>> creatures;
  for (fps::NpcDamage* c : engine.FindObjectsOfType<fps::NpcDamage>()) creatures.emplace_back(c);
  if (creatures.size() > 4) creatures.resize(4);
  for (engine::Ref<fps::NpcDamage>& creature : creatures) {
    engine::GameObject* player = engine.FindWithTag("Player");
    if (!creature || !player) continue;
    const engine::Transform& at = creature->transform();
    player->transform().SetPosition(at.position() + at.forward() * 4.f);
    player->transform().SetRotation(at.rotation() * engine::FromEuler(0, 180));
    Frames(engine, 20);
    // Two wounds, then a blow no creature survives, each as a weapon deals it.
    for (float amount : {10.f, 10.f, 1e6f}) {
      if (!creature || !engine.FindWithTag("Player")) break;
      engine::DamageInfo hit;
      hit.amount = amount;
      hit.source = engine.FindWithTag("Player");
      hit.point = creature->transform().position() + engine::kUp;
      hit.direction = creature->transform().forward() * -1.f;
      creature->ReceiveDamage(hit);
      Frames(engine, amount > 100 ? 15 : 3);
    }
  }
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace ew_fuzz
