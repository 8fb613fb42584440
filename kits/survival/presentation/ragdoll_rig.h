#pragma once
// The body's limp fall on death. Enabling makes the bones physics-driven and moves them to the
// ragdoll layer; disabling makes them kinematic again, back on their normal layer and in the
// pose they had. The collision world has no dynamics, so the fall is simple: each bone drops
// under gravity, tipping over, until a ray finds the ground beneath it.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace survival_kit {

class RagdollRig : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bones;
  int ragdollLayer = 10;
  float gravity = 20.f;
  float tipSpeed = 120.f;  // degrees a second the bones tip over while they fall

  void Enable();
  void Disable();
  bool enabledRagdoll() const { return active_; }

  void OnUpdate() override;

 private:
  struct Pose {
    engine::Ref<engine::GameObject> bone;
    engine::Vec3 position;
    engine::Quat rotation;
    int layer;
    float speed = 0;
    bool resting = false;
    float tip = 0;
  };
  std::vector<Pose> poses_;
  bool active_ = false;
};

}  // namespace survival_kit
