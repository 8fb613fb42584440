#include "frontend/level_lock_mark.h"

namespace frontend {

void LevelLockMark::OnStart() {
  if (engine::UiButton* b = button.get()) open_color_ = b->color;
}

void LevelLockMark::OnUpdate() {
  engine::UiButton* b = button.get();
  if (!b) return;
  b->sprite = b->interactable ? "" : lockedSprite;
  b->color = b->interactable ? open_color_ : lockedColor;
}

}  // namespace frontend
