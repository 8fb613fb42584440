#include "kits/touch/cursor.h"

namespace touch {

namespace {
struct CursorState {
  CursorLockMode lock = CursorLockMode::None;
  bool visible = true;
};
CursorState& State() {
  static CursorState state;
  return state;
}
}  // namespace

CursorLockMode Cursor::lockState() {
  return State().lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
  State().lock = mode;
}
bool Cursor::visible() {
  return State().visible;
}
void Cursor::SetVisible(bool visible) {
  State().visible = visible;
}
void Cursor::Reset() {
  State() = CursorState{};
}

}  // namespace touch
