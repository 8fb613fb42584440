#pragma once
// Turns the survivor's health reaching zero into a death: the death sound, the body going limp,
// the parts that must not work while dead switched off, the camera dropped to the ground and,
// unless told otherwise, a respawn after a fixed delay at the last place the player slept or at
// a random spawn point, with full vitals. It neither ends the level nor reports anywhere: the
// death is handled entirely by the respawn.
//
// Timeline with the defaults: death at 0 s (Death sent); at 10 s the body is restored, moved and
// turned; at 13 s control comes back, vitals are full and Respawn is sent.
#include <vector>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "kits/survival/presentation/ragdoll_rig.h"
#include "kits/survival/presentation/sound_bank.h"
#include "survival/player_component.h"

inline constexpr const char* kSpawnPointTag = "Spawn Point";

class PlayerDeathHandler : public PlayerComponent {
 public:
  engine::Ref<engine::GameObject> m_Camera;
  engine::Ref<engine::AudioSource> m_AudioSource;
  survival_kit::SoundBank m_DeathAudio;
  std::vector<engine::Ref<engine::GameObject>> m_ObjectsToDisable;
  std::vector<engine::Ref<engine::Component>> m_BehavioursToDisable;
  std::vector<engine::Ref<engine::Collider>> m_CollidersToDisable;
  bool m_EnableRagdoll = false;
  engine::Ref<survival_kit::RagdollRig> m_Ragdoll;
  bool m_AutoRespawn = true;
  float m_RespawnDuration = 10.f;
  float m_RespawnBlockTime = 3.f;
  engine::Vec3 m_CamStartPos{0, 0, 0};
  engine::Quat m_CamStartRot{1, 0, 0, 0};

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnChanged_Health();
  void Die();
  void SetParts(bool on);
  engine::Routine Respawn();
};
