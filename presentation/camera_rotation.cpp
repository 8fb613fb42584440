#include "presentation/camera_rotation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "kits/touch/pointer.h"

void CameraRotation::OnStart() {
  v3 = engine::ToEuler(transform().localRotation());
}

void CameraRotation::OnLateUpdate() {
  const float dt = engine().time().deltaTime;
  dragging_ = touch::GetMouseButton(1) || touch::GetMouseButton(2);
  if (dragging_) {
    v3.x = v3.x - touch::GetAxis("Mouse Y") * speed * dt;
    v3.y = v3.y + touch::GetAxis("Mouse X") * speed * dt;
  }
  v3 = clamp(v3);
  transform().SetLocalRotation(engine::FromEuler(v3.x, v3.y, v3.z));

  engine::Camera* camera = engine::Camera::Main();
  if (camera && zoom) {
    p3.z = p3.z + touch::GetAxis("Mouse ScrollWheel") * cameraZoon;
    p3.z = std::clamp(p3.z, kFarthest, kNearest);
    camera->transform().SetLocalPosition(p3);
  }
}

engine::Vec3 CameraRotation::clamp(engine::Vec3 v) {
  // One step of wrapping a call, x and y each; roll is left alone.
  if (v.x > 360) v.x -= 360;
  if (v.x < -360) v.x += 360;
  if (v.y > 360) v.y -= 360;
  if (v.y < -360) v.y += 360;
  return v;
}
