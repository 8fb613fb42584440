#pragma once
// The player's options as the game uses them: read from the settings store (each value held to
// its key's range, a stored value outside it logged once), put in force on the engine, the
// touch kit and the window at once, and kept here for the code that looks them up every frame
// (the HUD's marks, captions, the flash and shake, the frame cap). The options screen writes a
// key and calls Refresh(); the app calls it once at start.
#include "engine/math.h"

namespace engine {
class Engine;
}
namespace platform {
class SettingsStore;
}

struct PlayerOptions {
  // Controls: look speed in percent (all devices, then each device across and up/down).
  int lookAll = 100;
  int touchX = 100, touchY = 100, mouseX = 100, mouseY = 100, padX = 100, padY = 100;
  bool invertAll = false, invertTouch = false, invertMouse = false, invertPad = false;
  bool aimAssist = true, autoFire = false, vibration = true;
  // Sound, percent.
  int master = 100, music = 100, effects = 100, interfaceVolume = 100;
  // Graphics: quality 0 low .. 2 high; frame cap 0 thirty, 1 sixty, 2 none.
  int quality = 2, frameCap = 1;
  bool frameTimeShown = false;
  // Accessibility.
  int textSize = 1;  // 0 small, 1 normal, 2 large
  bool colourSafe = false, captions = false, reducedFlashes = false;
  int screenShake = 100;  // percent

  friend bool operator==(const PlayerOptions&, const PlayerOptions&) = default;
};

namespace player_options {

// Every option from the store; a stored value out of range is held to it and logged.
PlayerOptions Read(platform::SettingsStore& store);
// Puts the options in force: bus volumes (under the mute toggle's master), look tuning, text
// size, the touch layout's changes.
void Apply(engine::Engine& engine, const PlayerOptions& options);
// Read, remember and apply: what a change on the options screen and the start of a run do.
const PlayerOptions& Refresh(engine::Engine& engine);
// The options in force (the defaults before the first Refresh).
const PlayerOptions& Current();

// What the text size means for type: a factor on every font size.
float TextScale(int text_size);
// The shortest frame the cap allows, in seconds (0: no cap).
double FrameCapSeconds(int frame_cap);

}  // namespace player_options
