#include "app/game_host.h"

#include "app/host/headless_host.h"
#include "app/window/window_host.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_actions.h"

namespace app {

std::unique_ptr<FrameHost> CreateHost(engine::Engine& eng, const Options& o, std::string* error) {
  std::unique_ptr<FrameHost> host;
  if (o.headless) {
    host = std::make_unique<HeadlessHost>(o.frame_time);
    // The same layouts as a window of that size, for checks of a phone's shape.
    if (o.resolution_given) HeadlessHost::SetScreen(eng, o.width, o.height);
  } else {
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    wo.adaptQuality = o.script.empty() && !o.autoplay;
    host = CreateWindowHost(eng, wo, error);
    if (!host) return nullptr;
    if (auto* w = dynamic_cast<WindowHost*>(host.get())) {
      // Leaving the window pauses a running mission the way the player's pause does.
      w->onFocusLost = [&eng] {
        if (eng.HasActiveScene() && eng.activeScene().name() == "GamePlay" && eng.timeScale() > 0)
          eng.input().QueueActionTap(engine::actions::kPause);
      };
    }
  }
  if (o.screenshot_at && !host->windowed()) {
    *error = "--screenshot-at needs a window (drop --headless)";
    return nullptr;
  }
  return host;
}

}  // namespace app
