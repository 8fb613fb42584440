#pragma once
// The item in the survivor's hand, seen in the lower right of the view: a few simple shapes made
// for its kind (an axe, a pickaxe, a spear, a torch, a bow, berries, a water skin, meat), built
// again whenever EquippedItem changes, and swung forward on every approved attack or bite.
// Nothing is shown with an empty hand.
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "survival/player_component.h"

namespace survival {

class HandItemView : public PlayerComponent {
 public:
  engine::Vec3 restPosition{0.34f, -0.34f, 0.8f};  // in the camera's space
  float swingSeconds = 0.3f;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // The look of what is held ("axe", "spear", "food" ...; "" for an empty hand).
  const std::string& shownKind() const { return shown_; }
  int swings() const { return swings_; }

 private:
  void OnChanged_EquippedItem();
  void OnAttack();
  void Rebuild();

  engine::Ref<PlayerEventHandler> hooked_;
  engine::Ref<engine::GameObject> model_;
  std::string shown_;
  double swing_started_ = -1;
  int swings_ = 0;
};

}  // namespace survival
