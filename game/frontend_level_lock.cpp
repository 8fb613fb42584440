#include "game/frontend_level_lock.h"

namespace game {

void LevelLockMark::OnUpdate() {
  if (engine::UiButton* b = button.get()) b->sprite = b->interactable ? "" : lockedSprite;
}

}  // namespace game
