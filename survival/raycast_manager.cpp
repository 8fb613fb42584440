#include "survival/raycast_manager.h"

#include "engine/engine.h"

void RaycastManager::OnStart() {
  PlayerEventHandler* hub = Player();
  if (!hub) return;
  hub->InteractOnce.SetTryer({this, &RaycastManager::Try_Interact});
  hub->Sleep.AddStartListener({this, &RaycastManager::OnStart_Sleep});
  hooked_ = hub;
}

void RaycastManager::OnDestroy() {
  if (!hooked_) return;
  hooked_->InteractOnce.RemoveTryer({this, &RaycastManager::Try_Interact});
  hooked_->Sleep.RemoveStartListener({this, &RaycastManager::OnStart_Sleep});
}

void RaycastManager::OnUpdate() {
  if (!hooked_) return;
  PlayerEventHandler& hub = *hooked_;
  // The view's centre: the camera's own position and facing.
  const engine::Transform& view = m_WorldCamera ? m_WorldCamera->transform() : transform();
  const LookRayDataRef previous = hub.RaycastData.Get();

  engine::RaycastHit hit;
  if (engine().physics().Raycast(view.position(), view.forward(), m_RayLength, &hit, m_LayerMask,
                                 /*hit_triggers=*/false)) {
    auto data = std::make_shared<const LookRayData>(hit);
    hub.RaycastData.Set(data);
    const auto* before = previous ? previous->InteractableObject.get() : nullptr;
    if (previous && data->IsInteractable && data->InteractableObject.get() != before)
      data->InteractableObject->OnRaycastStart(hub);
    else if (data->IsInteractable)
      data->InteractableObject->OnRaycastUpdate(hub);
  } else if (previous) {
    if (previous->IsInteractable && previous->InteractableObject)
      previous->InteractableObject->OnRaycastEnd(hub);
    hub.RaycastData.Set(nullptr);
  }

  const LookRayDataRef now = hub.RaycastData.Get();
  // A hit at the threshold is not too close; the tolerance absorbs the ray's rounding, which
  // would otherwise put a wall exactly at the threshold a hair inside it.
  hub.IsCloseToAnObject.Set(now && now->HitInfo.distance < m_TooCloseThreeshold - 1e-4f);
}

bool RaycastManager::Try_Interact() {
  const LookRayDataRef data = hooked_ ? hooked_->RaycastData.Get() : nullptr;
  if (data && data->IsInteractable && data->InteractableObject)
    data->InteractableObject->OnInteract(*hooked_);
  return true;
}

void RaycastManager::OnStart_Sleep() {
  hooked_->RaycastData.Set(nullptr);
}
