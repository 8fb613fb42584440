#include "survival/look_ray_data.h"

namespace {

survival_kit::Interactable* EnabledInteractable(engine::GameObject* object) {
  if (!object) return nullptr;
  auto* found = object->GetComponent<survival_kit::Interactable>();
  return found && found->enabled() ? found : nullptr;
}

}  // namespace

LookRayData::LookRayData(const engine::RaycastHit& hit)
    : IsInteractable(EnabledInteractable(hit.object()) != nullptr),
      HitObject(hit.object()),
      InteractableObject(EnabledInteractable(hit.object())),
      HitInfo(hit) {}
