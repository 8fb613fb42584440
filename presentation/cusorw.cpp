#include "presentation/cusorw.h"

#include "kits/touch/cursor.h"

void cusorw::OnUpdate() {
  touch::Cursor::SetLockState(touch::CursorLockMode::None);
  touch::Cursor::SetVisible(true);
}
