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
  // A touch at a screen pixel, as a finger on the window's touch screen gives it (the on-screen
  // controls take it in play). False where there is no window: the caller taps the pointer.
  virtual bool Touch(engine::Engine& /*engine*/, float /*x*/, float /*y*/) { return false; }
  // Gives the screen a new size in pixels, as turning a phone does (the window is resized; a
  // headless run changes the engine's screen). The new size reaches the engine by the next
  // frame; false with a reason when it cannot be done.
  virtual bool Resize(engine::Engine& /*engine*/, int /*width*/, int /*height*/,
                      std::string* error) {
    *error = "this host has no screen to resize";
    return false;
  }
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
  // Lower the graphics preset while play runs too slowly, until the player picks one
  // (app/window/quality_governor.h). Off for scripted and bot runs, whose frames must not change
  // what they draw from one machine to the next.
  bool adaptQuality = false;
};

}  // namespace app
