#pragma once
// A menu stage's orbit: the component turns its own object (a pivot the main camera hangs
// under) while the player drags with the secondary or middle pointer button, and moves the main
// camera along its local depth axis with the scroll wheel, between 2.5 and 8.5 units from the
// pivot. Angles wrap by one turn at most per frame and pitch is not limited, so a long drag
// turns the view over the top.
#include "engine/component.h"
#include "engine/math.h"

class CameraRotation : public engine::Component {
 public:
  engine::Vec3 v3{0, 0, 0};   // the pivot's local Euler angles (pitch, yaw, roll), from start
  engine::Vec3 p3{0, 0, -6};  // local position given to the main camera; only z changes
  float cameraZoon = 10;      // depth per unit of the scroll-wheel axis
  float speed = 100;          // degrees per second per unit of pointer axis
  bool zoom = true;           // the wheel's zoom and the camera's placement are on

  static constexpr float kNearest = -2.5f, kFarthest = -8.5f;

  void OnStart() override;
  void OnLateUpdate() override;

  // True in a frame in which a pointer button turns the pivot.
  bool dragging() const { return dragging_; }

 private:
  static engine::Vec3 clamp(engine::Vec3 v3);
  bool dragging_ = false;
};
