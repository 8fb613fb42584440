#pragma once
// What the survivor looks at. Every frame a ray goes through the centre of the view; what it
// hits is published on the hub's RaycastData (none when nothing is within reach), the
// interactables it passes over hear when the look begins, lasts and ends, and
// IsCloseToAnObject says whether the hit is nearer than the too-close threshold (so nothing is
// aimed or swung into a wall). An interaction request acts on the interactable under the ray.
//
// The hooks follow these rules: the first interactable seen after a frame with no hit gets ray
// update, not ray start; ray start goes only to an interactable that replaces the one of the
// previous frame, or that is seen right after a hit of something else; ray end goes only to the
// previous frame's interactable, and only when the new cast hits nothing at all.
#include <cstdint>

#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "survival/player_component.h"

class RaycastManager : public PlayerComponent {
 public:
  engine::Ref<engine::Camera> m_WorldCamera;
  float m_RayLength = 1.5f;
  float m_TooCloseThreeshold = 1.f;
  uint32_t m_LayerMask = engine::kAllLayers;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool Try_Interact();
  void OnStart_Sleep();
  engine::Ref<PlayerEventHandler> hooked_;
};
