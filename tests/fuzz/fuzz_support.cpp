#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "game/scene_registry.h"
#include "platform/memory_asset_source.h"
#include "platform/memory_data_folder.h"
#include "platform/memory_settings_store.h"
#include "platform/sdl_asset_source.h"

namespace ew_fuzz {
namespace {

// The content files the game reads, as they ship.
const std::map<std::string, std::string>& ShippedContent() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    const platform::SdlAssetSource shipped = platform::SdlAssetSource::ForProcess();
    for (const char* name :
         {"splash.json", "characters.json", "gameplay.json", "ads.json", "frontend/main_menu.json",
          "frontend/player_selection.json", "frontend/level_selection.json", "frontend/music.json",
          "levels/level1.json", "levels/level2.json", "levels/level3.json", "levels/level4.json",
          "levels/level5.json", "levels/level6.json"})
      if (auto text = shipped.Read(platform::AssetKind::Content, name)) out[name] = *text;
    return out;
  }();
  return files;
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
    engine::Engine eng;
    eng.SetAssets(assets);
    eng.SetSettings(std::make_shared<platform::MemorySettingsStore>());
    eng.SetDataFolder(std::make_shared<platform::MemoryDataFolder>());
    use(eng);
  }
  engine::ResetProcessState();
}

void BuildScene(engine::Engine& engine, const std::string& scene) {
  game::RegisterScenes(engine);
  engine.StartScene(scene);
  engine.Step(1.f / 60);
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace ew_fuzz
