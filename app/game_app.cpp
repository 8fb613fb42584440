#include "app/game_app.h"

#include <cstdio>
#include <memory>

#include "app/game_host.h"
#include "app/game_loop.h"
#include "app/game_setup.h"
#include "app/platform_kind.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "game/autoplay/autoplay.h"

namespace app {

int RunGame(const Options& o) {
  // A run starts as a new process does, whatever ran in this one before.
  engine::ResetProcessState();
  if (!SetUpProcess(o)) return 2;
  std::unique_ptr<ScriptRunner> script;
  if (!LoadScript(o, &script)) return 2;

  engine::EngineConfig config;
  config.seed = o.seed;
  config.platform = RunningPlatformKind();
  engine::Engine eng(config);
  Persistence persistence;
  if (!SetUpEngine(eng, o, &persistence)) return 2;

  std::string error;
  std::unique_ptr<FrameHost> host = CreateHost(eng, o, &error);
  if (!host) {
    std::fprintf(stderr, "emberwild: %s\n", error.c_str());
    return 2;
  }

  std::unique_ptr<game::Autoplay> bot;
  if (o.autoplay) bot = std::make_unique<game::Autoplay>(o.scene != "GamePlay");

  eng.StartScene(o.scene);
  const int status = RunLoop(eng, *host, o, script.get(), bot.get());
  FinishPersistence(eng, persistence);
  engine::ResetProcessState();  // closes the log file too
  return status;
}

}  // namespace app
