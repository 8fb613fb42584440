#pragma once
// A level button that cannot be pressed yet shows a lock beside its number, so the player sees
// why it is grey, and every locked one has the same face whatever colour it has when open. It
// follows the button's interactable flag, which the level selection sets when it starts.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace frontend {

class LevelLockMark : public engine::Component {
 public:
  engine::Ref<engine::UiButton> button;
  std::string lockedSprite = "lock";
  engine::Color lockedColor{0.3f, 0.3f, 0.32f, 0.95f};
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Color open_color_;
};

}  // namespace frontend
