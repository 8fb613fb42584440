#include "survival/player_event_handler.h"

PlayerEventHandler::PlayerEventHandler() {
  BindMembers({LastSleepPosition,
               Stamina,
               Thirst,
               Hunger,
               Defense,
               MovementInput,
               LookInput,
               LookDirection,
               ViewLocked,
               MovementSpeedFactor,
               NearLadders,
               InteractOnce,
               InteractContinuously,
               IsCloseToAnObject,
               ChangeEquippedItem,
               EquippedItem,
               DestroyEquippedItem,
               StartSleeping,
               Sleep,
               Walk,
               AttackOnce,
               AttackContinuously,
               CanShowObjectPreview,
               PlaceObject,
               ScrollValue,
               SelectedBuildable,
               SelectBuildable,
               RotateObject,
               Run,
               Crouch,
               Jump,
               Aim});
  RegisterMember("LastSleepPosition", LastSleepPosition);
  RegisterMember("Stamina", Stamina);
  RegisterMember("Thirst", Thirst);
  RegisterMember("Hunger", Hunger);
  RegisterMember("Defense", Defense);
  RegisterMember("MovementInput", MovementInput);
  RegisterMember("LookInput", LookInput);
  RegisterMember("LookDirection", LookDirection);
  RegisterMember("ViewLocked", ViewLocked);
  RegisterMember("MovementSpeedFactor", MovementSpeedFactor);
  RegisterMember("NearLadders", NearLadders);
  RegisterMember("RaycastData", RaycastData);
  RegisterMember("InteractOnce", InteractOnce);
  RegisterMember("InteractContinuously", InteractContinuously);
  RegisterMember("IsCloseToAnObject", IsCloseToAnObject);
  RegisterMember("ChangeEquippedItem", ChangeEquippedItem);
  RegisterMember("EquippedItem", EquippedItem);
  RegisterMember("DestroyEquippedItem", DestroyEquippedItem);
  RegisterMember("StartSleeping", StartSleeping);
  RegisterMember("Sleep", Sleep);
  RegisterMember("Walk", Walk);
  RegisterMember("AttackOnce", AttackOnce);
  RegisterMember("AttackContinuously", AttackContinuously);
  RegisterMember("CanShowObjectPreview", CanShowObjectPreview);
  RegisterMember("PlaceObject", PlaceObject);
  RegisterMember("ScrollValue", ScrollValue);
  RegisterMember("SelectedBuildable", SelectedBuildable);
  RegisterMember("SelectBuildable", SelectBuildable);
  RegisterMember("RotateObject", RotateObject);
  RegisterMember("Run", Run);
  RegisterMember("Crouch", Crouch);
  RegisterMember("Jump", Jump);
  RegisterMember("Aim", Aim);
}
