#pragma once
// A simple hostile character: notices the player within `detectRange`, turns to them, walks up
// (sliding along walls on its CharacterController, falling with gravity) and strikes every
// `attackInterval` seconds when within `attackRange`.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "platform/clips.h"

namespace engine {
class CharacterController;
}

namespace fps {

class FirstPersonPlayer;
class NpcDamage;

class NpcHostile : public engine::Component {
 public:
  float detectRange = 100.f;
  float moveSpeed = 3.f;
  float turnSpeed = 240.f;  // degrees per second
  float attackRange = 1.7f;
  float attackDamage = 8.f;
  float attackInterval = 1.f;
  float gravity = 20.f;
  std::string attackClip{platform::clips::kScream};

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  bool chasing() const { return chasing_; }

 private:
  FirstPersonPlayer* FindTarget();

  engine::Ref<engine::CharacterController> controller_;
  engine::Ref<NpcDamage> damage_;
  engine::Ref<FirstPersonPlayer> target_;
  float vertical_speed_ = 0;
  float cooldown_ = 0;
  bool chasing_ = false;
};

}  // namespace fps
