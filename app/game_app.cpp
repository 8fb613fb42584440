#include "app/game_app.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/host/frame_host.h"
#include "app/host/headless_host.h"
#include "app/persistence.h"
#include "app/script.h"
#include "app/window/window_host.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "game/autoplay/autoplay.h"
#include "game/scene_registry.h"
#include "platform/sdl_asset_source.h"
#include "platform/system_url_opener.h"
#include "session/game_manager.h"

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

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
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

int RunGame(const Options& o) {
  // A run starts as a new process does, whatever ran in this one before.
  engine::ResetProcessState();
  if (!o.log_file.empty() && !engine::log::OpenFile(o.log_file)) {
    std::fprintf(stderr, "emberwild: cannot write the log file %s\n", o.log_file.c_str());
    return 2;
  }
  engine::log::SetEcho(o.verbose);

  std::unique_ptr<ScriptRunner> script;
  if (!o.script.empty()) {
    auto text = ReadFile(o.script);
    if (!text) {
      std::fprintf(stderr, "emberwild: cannot read the script %s\n", o.script.c_str());
      return 2;
    }
    std::string error;
    auto commands = ParseScript(*text, &error);
    if (!commands) {
      std::fprintf(stderr, "emberwild: %s: %s\n", o.script.c_str(), error.c_str());
      return 2;
    }
    script = std::make_unique<ScriptRunner>(std::move(*commands));
  }

  engine::EngineConfig config;
  config.seed = o.seed;
  engine::Engine eng(config);
  auto assets = OpenAssets(o.content_dir);
  if (!assets) return 2;
  eng.SetAssets(assets);

  const std::string data_dir = o.data_dir.empty() ? DefaultDataDir() : o.data_dir;
  Persistence persistence = SetUpPersistence(eng, data_dir);
  std::string error;
  eng.SetUrlOpener(std::make_shared<platform::SystemUrlOpener>());

  game::RegisterScenes(eng);
  if (eng.SceneIndex(o.scene) < 0) {
    std::fprintf(stderr, "emberwild: unknown scene %s\n", o.scene.c_str());
    return 2;
  }
  if (o.level) GameManager::Instance().CurrentLevel = *o.level;
  if (o.character) {
    GameManager::Instance().CurrentPlayer = *o.character;
    GameManager::Instance().SessionStatus = 1;
  }

  std::unique_ptr<FrameHost> host;
  if (o.headless) {
    host = std::make_unique<HeadlessHost>(o.frame_time);
  } else {
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    host = CreateWindowHost(eng, wo, &error);
    if (!host) {
      std::fprintf(stderr, "emberwild: %s\n", error.c_str());
      return 2;
    }
    if (auto* w = dynamic_cast<WindowHost*>(host.get())) {
      // Leaving the window pauses a running mission the way the player's pause key does.
      w->onFocusLost = [&eng] {
        if (eng.HasActiveScene() && eng.activeScene().name() == "GamePlay" && eng.timeScale() > 0)
          eng.input().QueueKeyTap("Escape");
      };
    }
  }
  if (o.screenshot_at && !host->windowed()) {
    std::fprintf(stderr, "emberwild: --screenshot-at needs a window (drop --headless)\n");
    return 2;
  }

  std::unique_ptr<game::Autoplay> bot;
  if (o.autoplay) bot = std::make_unique<game::Autoplay>(o.scene != "GamePlay");

  eng.StartScene(o.scene);
  int status = 0;
  bool shot_taken = false;
  for (long long frame = 0;; ++frame) {
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && eng.time().unscaledTime + 1e-9 >= *o.seconds) break;
    if (!host->PumpEvents(eng)) break;
    if (script) {
      const auto s = script->BeforeFrame(eng, *host);
      if (s == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "emberwild: %s: %s\n", o.script.c_str(), script->failure().c_str());
        status = 1;
        break;
      }
      if (s == ScriptRunner::Status::Quit) break;
    }
    if (bot) {
      bot->BeforeFrame(eng);
      if (bot->done()) {
        status = bot->exitCode();
        break;
      }
    }
    if (o.screenshot_at && !shot_taken && eng.time().unscaledTime >= *o.screenshot_at &&
        frame > 0) {
      shot_taken = true;
      if (!host->Screenshot(o.screenshot_file, &error))
        std::fprintf(stderr, "emberwild: screenshot failed: %s\n", error.c_str());
    }
    eng.Step(host->NextFrameSeconds());
    host->EndFrame(eng);
    if (eng.quitRequested()) break;
  }
  if (bot && !bot->done() && status == 0) {
    // The run's bounds ran out before the bot finished the level: that is not a win.
    std::printf("autoplay: the run ended before the bot finished\n");
    status = 1;
  }
  FinishPersistence(eng, persistence);
  engine::ResetProcessState();  // closes the log file too
  return status;
}

}  // namespace app
