#include "app/game_loop.h"

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "game/autoplay/autoplay.h"

namespace app {

int RunLoop(engine::Engine& eng, FrameHost& host, const Options& o, ScriptRunner* script,
            game::Autoplay* bot) {
  int status = 0;
  bool shot_taken = false;
  std::string error;
  for (long long frame = 0;; ++frame) {
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && eng.time().unscaledTime + 1e-9 >= *o.seconds) break;
    if (!host.PumpEvents(eng)) break;
    if (script) {
      const auto s = script->BeforeFrame(eng, host);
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
      if (!host.Screenshot(o.screenshot_file, &error))
        std::fprintf(stderr, "emberwild: screenshot failed: %s\n", error.c_str());
    }
    eng.Step(host.NextFrameSeconds());
    host.EndFrame(eng);
    if (eng.quitRequested()) break;
  }
  if (bot && !bot->done() && status == 0) {
    // The run's bounds ran out before the bot finished the level: that is not a win.
    std::printf("autoplay: the run ended before the bot finished\n");
    status = 1;
  }
  return status;
}

}  // namespace app
