#include "kits/survival/presentation/ragdoll_rig.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics.h"

namespace survival_kit {

void RagdollRig::Enable() {
  if (active_) return;
  active_ = true;
  poses_.clear();
  for (auto& bone : bones) {
    if (!bone) continue;
    poses_.push_back(
        {bone, bone->transform().localPosition(), bone->transform().localRotation(), bone->layer});
    bone->layer = ragdollLayer;
  }
}

void RagdollRig::Disable() {
  if (!active_) return;
  active_ = false;
  for (Pose& p : poses_) {
    if (!p.bone) continue;
    p.bone->transform().SetLocalPosition(p.position);
    p.bone->transform().SetLocalRotation(p.rotation);
    p.bone->layer = p.layer;
  }
  poses_.clear();
}

void RagdollRig::OnUpdate() {
  if (!active_) return;
  const float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  const uint32_t ground =
      engine::kAllLayers & ~engine::LayerBit(ragdollLayer) & ~engine::LayerBit(gameObject().layer);
  for (Pose& p : poses_) {
    if (!p.bone || p.resting) continue;
    engine::Transform& t = p.bone->transform();
    p.speed += gravity * dt;
    const float drop = p.speed * dt;
    const engine::Vec3 at = t.position();
    engine::RaycastHit hit;
    if (engine().physics().Raycast(at, -engine::kUp, drop + 0.05f, &hit, ground)) {
      t.SetPosition(hit.point + engine::kUp * 0.05f);
      p.resting = true;
    } else {
      t.SetPosition(at - engine::kUp * drop);
    }
    if (p.tip < 80.f) {
      const float turn = std::min(tipSpeed * dt, 80.f - p.tip);
      p.tip += turn;
      t.SetLocalRotation(t.localRotation() * engine::FromEuler(turn, 0));
    }
  }
}

}  // namespace survival_kit
