#pragma once
// What the centre-of-view ray hit in one frame: made from the hit and never changed. A new one
// is made every frame the ray hits something, so watchers of the hub's RaycastData hear about
// every such frame.
#include <memory>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "kits/survival/world/interactable.h"

class LookRayData {
 public:
  explicit LookRayData(const engine::RaycastHit& hit);

  // An enabled Interactable was found on the hit object.
  const bool IsInteractable;
  // The object that owns the hit collider.
  const engine::Ref<engine::GameObject> HitObject;
  // The Interactable on that object, or none (also when it is disabled).
  const engine::Ref<survival_kit::Interactable> InteractableObject;
  const engine::RaycastHit HitInfo;
};

using LookRayDataRef = std::shared_ptr<const LookRayData>;
