#include "app/game_setup.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window/touch_controls.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/input_bindings.h"
#include "game/scene_registry.h"
#include "kits/touch/layout_tweaks.h"
#include "platform/sdl_asset_source.h"
#include "platform/sdl_url_opener.h"
#include "session/game_manager.h"
#include "session/player_options.h"

namespace app {

namespace {

std::string DefaultDataDir() {
  // SDL's per-user preference folder; it needs no video or audio.
  char* p = SDL_GetPrefPath("Emberwild", "emberwild");
  if (!p) return "emberwild-data";
  std::string dir = p;
  SDL_free(p);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// A script is a person's list of steps: a few thousand lines at most. The cap keeps a runaway
// file (or a device) from being read whole into memory.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;

// The script's text, or nothing with the reason in `why`.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string* why) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    *why = "cannot read the script " + path;
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    *why = "the script " + path + " is not a file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxScriptBytes) {
    *why = "the script " + path + " is larger than 4 MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  if (!in || !(s << in.rdbuf())) {
    if (size == 0) return std::string();
    *why = "cannot read the script " + path;
    return std::nullopt;
  }
  return s.str();
}

// The assets beside the executable, or in --content DIR; null (after a line why) when that folder
// does not exist.
std::shared_ptr<platform::SdlAssetSource> OpenAssets(const std::string& content_dir) {
  auto assets =
      std::make_shared<platform::SdlAssetSource>(platform::SdlAssetSource::ForProcess(content_dir));
  // Only where assets are files: a package's own (no executable folder) cannot be looked at.
  const bool on_disk = !assets->folders().root.empty() || !content_dir.empty();
  std::error_code ec;
  if (!on_disk || std::filesystem::is_directory(assets->folders().content, ec)) return assets;
  if (!content_dir.empty()) {
    std::fprintf(stderr, "emberwild: the content folder %s does not exist\n", content_dir.c_str());
    return nullptr;
  }
  // Every scene still loads, from its defaults; say once why it looks bare.
  std::fprintf(stderr, "emberwild: no content folder at %s (give one with --content DIR)\n",
               assets->folders().content.c_str());
  return assets;
}

}  // namespace

bool SetUpProcess(const Options& o) {
  if (!o.log_file.empty() && !engine::log::OpenFile(o.log_file)) {
    std::fprintf(stderr, "emberwild: cannot write the log file %s\n", o.log_file.c_str());
    return false;
  }
  engine::log::SetEcho(o.verbose);
  return true;
}

bool LoadScript(const Options& o, std::unique_ptr<ScriptRunner>* script) {
  if (o.script.empty()) return true;
  std::string why;
  auto text = ReadScriptFile(o.script, &why);
  if (!text) {
    std::fprintf(stderr, "emberwild: %s\n", why.c_str());
    return false;
  }
  std::string error;
  auto commands = ParseScript(*text, &error);
  if (!commands) {
    std::fprintf(stderr, "emberwild: %s: %s\n", o.script.c_str(), error.c_str());
    return false;
  }
  *script = std::make_unique<ScriptRunner>(std::move(*commands));
  return true;
}

bool SetUpEngine(engine::Engine& eng, const Options& o, Persistence* persistence) {
  auto assets = OpenAssets(o.content_dir);
  if (!assets) return false;
  eng.SetAssets(assets);
  const std::string data_dir = o.data_dir.empty() ? DefaultDataDir() : o.data_dir;
  *persistence = SetUpPersistence(eng, data_dir);
  eng.SetUrlOpener(std::make_shared<platform::SdlUrlOpener>());

  game::RegisterScenes(eng);
  game::SetUpInput(eng);
  // The options screen's touch editor shows the controls where the window puts them, headless
  // too; the player's options are in force from the first frame.
  touch::Layout::SetPlanner(PlanTouchControls);
  player_options::Refresh(eng);
  if (eng.SceneIndex(o.scene) < 0) {
    std::fprintf(stderr, "emberwild: unknown scene %s\n", o.scene.c_str());
    return false;
  }
  if (o.level) GameManager::Instance().CurrentLevel = *o.level;
  if (o.character) {
    GameManager::Instance().CurrentPlayer = *o.character;
    GameManager::Instance().SessionStatus = 1;
  }
  return true;
}

}  // namespace app
