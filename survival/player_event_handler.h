#pragma once
// The survivor's blackboard, on the player's root object. The player's components never call
// each other: every piece of player state is an observed value here, every verb a try-action
// or an activity, every one-shot happening a signal. The members come into being with the hub,
// before any component of the player runs, and are never replaced, so components keep
// references to them. The entity members (Health, ChangeHealth, IsGrounded, Velocity, Land,
// Death, Respawn) come from the hub base that creatures share.
#include "engine/math.h"
#include "kits/survival/hub/player_hub.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/toggle_activity.h"
#include "kits/survival/primitives/try_action.h"
#include "kits/survival/world/sleep_spot.h"
#include "survival/look_ray_data.h"

class PlayerEventHandler : public survival_kit::PlayerHub {
 public:
  template <class T>
  using Value = survival_kit::ObservedValue<T>;
  template <class... T>
  using Attempt = survival_kit::TryAction<T...>;
  using Activity = survival_kit::ToggleActivity;
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  PlayerEventHandler();

  Value<Vec3> LastSleepPosition{Vec3(0, 0, 0)};
  Value<float> Stamina{100.f};
  Value<float> Thirst{100.f};
  Value<float> Hunger{100.f};
  Value<int> Defense{0};
  Value<Vec2> MovementInput{Vec2(0, 0)};
  Value<Vec2> LookInput{Vec2(0, 0)};
  Value<Vec3> LookDirection{Vec3(0, 0, 0)};
  Value<bool> ViewLocked{false};
  Value<float> MovementSpeedFactor{1.f};
  survival_kit::LadderQueue NearLadders;
  Value<LookRayDataRef> RaycastData{nullptr};
  Attempt<> InteractOnce;
  Value<bool> InteractContinuously{false};
  Value<bool> IsCloseToAnObject{false};
  Attempt<survival_kit::ItemRef, bool> ChangeEquippedItem;
  Value<survival_kit::ItemRef> EquippedItem{nullptr};
  Attempt<> DestroyEquippedItem;
  Attempt<survival_kit::SleepSpot*> StartSleeping;
  Activity Sleep{"Sleep"};
  Activity Walk{"Walk"};
  Attempt<> AttackOnce;
  Attempt<> AttackContinuously;
  Value<bool> CanShowObjectPreview{false};
  Attempt<> PlaceObject;
  Value<float> ScrollValue{0.f};
  Value<survival_kit::BuildPieceRef> SelectedBuildable{nullptr};
  Activity SelectBuildable{"SelectBuildable"};
  Attempt<float> RotateObject;
  Activity Run{"Run"};
  Activity Crouch{"Crouch"};
  Activity Jump{"Jump"};
  Activity Aim{"Aim"};
};
