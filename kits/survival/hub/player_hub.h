#pragma once
// The player's hub as the kit's components see it. The game declares the player hub and its
// members (their order, names and first values are the game's); the kit's player components
// (input, movement, look, vitals, sleep, equipment, building, inventory) reach the members
// through PlayerMembers, a set of references the game's hub binds once when it is made.
//
//   PlayerMembers& m = hub.members();
//   if (m.Run.Active()) m.Stamina.Set(m.Stamina.Get() - cost);
#include <deque>
#include <memory>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/toggle_activity.h"
#include "kits/survival/primitives/try_action.h"

namespace survival_kit {

class ItemInstance;
class SleepSpot;
struct BuildPiece;

using ItemRef = std::shared_ptr<ItemInstance>;
using BuildPieceRef = std::shared_ptr<const BuildPiece>;
using LadderQueue = std::deque<engine::Ref<engine::GameObject>>;

struct PlayerMembers {
  ObservedValue<engine::Vec3>& LastSleepPosition;
  ObservedValue<float>& Stamina;
  ObservedValue<float>& Thirst;
  ObservedValue<float>& Hunger;
  ObservedValue<int>& Defense;
  ObservedValue<engine::Vec2>& MovementInput;
  ObservedValue<engine::Vec2>& LookInput;
  ObservedValue<engine::Vec3>& LookDirection;
  ObservedValue<bool>& ViewLocked;
  ObservedValue<float>& MovementSpeedFactor;
  LadderQueue& NearLadders;
  TryAction<>& InteractOnce;
  ObservedValue<bool>& InteractContinuously;
  ObservedValue<bool>& IsCloseToAnObject;
  TryAction<ItemRef, bool>& ChangeEquippedItem;
  ObservedValue<ItemRef>& EquippedItem;
  TryAction<>& DestroyEquippedItem;
  TryAction<SleepSpot*>& StartSleeping;
  ToggleActivity& Sleep;
  ToggleActivity& Walk;
  TryAction<>& AttackOnce;
  TryAction<>& AttackContinuously;
  ObservedValue<bool>& CanShowObjectPreview;
  TryAction<>& PlaceObject;
  ObservedValue<float>& ScrollValue;
  ObservedValue<BuildPieceRef>& SelectedBuildable;
  ToggleActivity& SelectBuildable;
  TryAction<float>& RotateObject;
  ToggleActivity& Run;
  ToggleActivity& Crouch;
  ToggleActivity& Jump;
  ToggleActivity& Aim;
};

class PlayerHub : public EntityEventHub {
 public:
  PlayerMembers& members() const { return *members_; }
  // Alive: health above zero.
  bool Alive() const { return Health.Get() > 0; }

 protected:
  // Called once by the game's hub from its constructor, after its members exist.
  void BindMembers(const PlayerMembers& m) { members_ = std::make_unique<PlayerMembers>(m); }

 private:
  std::unique_ptr<PlayerMembers> members_;
};

}  // namespace survival_kit
