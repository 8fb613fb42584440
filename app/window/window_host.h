#pragma once
// The game in a real window: SDL2 events into the engine's input, the GL renderer, SDL2_mixer
// sound, real frame times and PNG screenshots. Headless runs never touch any of it.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/host/frame_host.h"
#include "app/window/quality_governor.h"
#include "app/window/sdl_input.h"

namespace engine {
class Engine;
namespace gl {
class GlRenderer;
struct FrameStats;
}  // namespace gl
}  // namespace engine

namespace app {

class GlWindow;
class TouchControlsLayer;

class WindowHost final : public FrameHost {
 public:
  ~WindowHost() override;

  bool PumpEvents(engine::Engine& engine) override;
  float NextFrameSeconds() override;
  void EndFrame(engine::Engine& engine) override;
  bool windowed() const override { return true; }
  // Through the touch controls, as a real finger: a button in play, a plain tap elsewhere.
  bool Touch(engine::Engine& engine, float x, float y) override;
  // Draws the current frame again and writes it: what the window shows now.
  bool Screenshot(const std::string& path, std::string* error) override;
  bool Resize(engine::Engine& engine, int width, int height, std::string* error) override;

  // Called once each time the window loses focus, is minimised or goes to the background
  // (wire it to the mission's pause). Held keys, buttons and fingers are let go first.
  std::function<void()> onFocusLost;
  // Whether the game is in first-person play: the mouse pointer is captured for look and the
  // touch controls are live. The default: the "GamePlay" scene is active, time runs, a main
  // camera exists, no advertisement blocks the input and no interface layer holds the pointer
  // (no menu, dialog or full-screen ad is up: engine/interface_layers.h).
  std::function<bool(engine::Engine&)> wantsPointerCapture;

  static bool DefaultWantsPointerCapture(engine::Engine& engine);
  // The window keeps the touch kit's cursor: when play starts or ends (`wants_play` changes
  // from `*last_wants`) it locks or frees the cursor there, and between those edges whatever
  // the game set stands (a menu scene's unlock, say). True when the pointer is to be captured.
  static bool FollowCursor(bool wants_play, bool* last_wants);
  bool capturing() const { return capturing_; }
  // What the last frame drawn cost (draw calls, instances, shadow casters): for benchmarks.
  const engine::gl::FrameStats& renderStats() const;

 private:
  friend std::unique_ptr<FrameHost> CreateWindowHost(engine::Engine&, const WindowOptions&,
                                                     std::string*);
  explicit WindowHost(engine::Engine& engine);
  void UpdateScreen();
  void LoseFocus();
  void SetCapture(bool on);
  void LowerQuality(int preset);

  engine::Engine& engine_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<engine::gl::GlRenderer> renderer_;
  SdlInput input_;
  std::unique_ptr<TouchControlsLayer> touch_layer_;
  int quality_preset_ = -1;  // the preset the renderer has
  bool focus_lost_ = false;
  bool capturing_ = false;
  bool wanted_play_ = false;  // the play rule's answer in the last frame
  bool gamepad_ = false;
  unsigned long long last_counter_ = 0;
  float last_seconds_ = 1.f / 60;
  double real_seconds_ = 0;
  double frame_ms_ = 0;  // the frame time, smoothed, for the readout
  int frame_cap_ = -1;   // the cap the window's vsync was last set for
  bool adapt_quality_ = false;
  QualityGovernor governor_;
};

// Opens the window, installs the renderer and the sound output in the engine and returns the
// host. nullptr with a one-line reason when there is no display or no OpenGL 3.3 / ES 3.0; no
// sound device is only a warning. The host must go before the engine does.
std::unique_ptr<FrameHost> CreateWindowHost(engine::Engine& engine, const WindowOptions& options,
                                            std::string* error);

}  // namespace app
