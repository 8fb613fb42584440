#pragma once
// The pointer as the game asks for it: locked (captured and hidden, for looking around in play)
// or free, and shown or hidden. The window honours it before every frame; headless runs only
// keep it. There is one pointer per process, so the facade is process-wide.
namespace touch {

enum class CursorLockMode { None, Locked };

class Cursor {
 public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
  // Free and visible again, as at start-up (tests, a new run).
  static void Reset();
};

}  // namespace touch
