#pragma once
// Where frames come from: a real window with its events and clock, or the headless loop with a
// fixed frame time. The automation and the bots sit above this and are the same in both.
#include <string>

namespace engine {
class Engine;
}

namespace app {

class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // Feeds this frame's window events into the engine's input; false once the window closed.
  virtual bool PumpEvents(engine::Engine& engine) = 0;
  // Real seconds for the next frame.
  virtual float NextFrameSeconds() = 0;
  // After Engine::Step (which renders through the engine's render backend): present the frame.
  virtual void EndFrame(engine::Engine& /*engine*/) {}
  virtual bool windowed() const = 0;
  // Writes what the window shows as PNG; headless hosts refuse with a reason.
  virtual bool Screenshot(const std::string& path, std::string* error) {
    *error = "screenshots need a window (run without --headless)";
    (void)path;
    return false;
  }
};

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Emberwild";
};

}  // namespace app
