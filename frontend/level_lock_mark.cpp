#include "frontend/level_lock_mark.h"

namespace frontend {

void LevelLockMark::OnUpdate() {
  if (engine::UiButton* b = button.get()) b->sprite = b->interactable ? "" : lockedSprite;
}

}  // namespace frontend
