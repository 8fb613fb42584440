#pragma once
// A door on a hinge: interacting swings it open or shut about the object's vertical axis.
#include "kits/survival/world/interactable.h"

namespace survival_kit {

class Door : public Interactable {
 public:
  float openAngle = 90.f;    // degrees of yaw when open
  float swingSpeed = 240.f;  // degrees a second
  bool open = false;

  std::string Prompt() const override { return open ? "Close" : "Open"; }
  void OnCreate() override;
  void OnUpdate() override;
  void OnInteract(PlayerHub& player) override;
  // The yaw the door has turned from its closed position.
  float angle() const { return angle_; }

 private:
  float closed_yaw_ = 0;
  float angle_ = 0;
};

}  // namespace survival_kit
