#include "survival/player_death_handler.h"

#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

void PlayerDeathHandler::OnCreate() {
  if (m_EnableRagdoll && !m_Ragdoll)
    engine::log::Error("The ragdoll option has been enabled but no ragdoll object is assigned!");
  if (PlayerEventHandler* hub = Player())
    hub->Health.AddChangeListener({this, &PlayerDeathHandler::OnChanged_Health});
  if (m_Camera) {
    m_CamStartPos = m_Camera->transform().localPosition();
    m_CamStartRot = m_Camera->transform().localRotation();
  }
}

void PlayerDeathHandler::OnDestroy() {
  if (PlayerEventHandler* hub = Player())
    hub->Health.RemoveChangeListener({this, &PlayerDeathHandler::OnChanged_Health});
}

void PlayerDeathHandler::OnChanged_Health() {
  PlayerEventHandler* hub = Player();
  if (!hub || !hub->Health.Is(0.f)) return;
  Die();
  engine::RaycastHit hit;
  const engine::Vec3 from = transform().position() + engine::kUp * 1.f;
  if (m_Camera && engine().physics().Raycast(from, -engine::kUp, 1.5f, &hit)) {
    m_Camera->transform().SetPosition(hit.point + engine::kUp * 0.1f);
    m_Camera->transform().SetRotation(
        engine::FromEuler(-30.f, engine().random().Range(-180.f, 180.f), 0.f));
  }
}

void PlayerDeathHandler::Die() {
  m_DeathAudio.Play(engine().random(), m_AudioSource.get(), 1.f);
  if (m_EnableRagdoll && m_Ragdoll) m_Ragdoll->Enable();
  SetParts(false);
  if (m_AutoRespawn) StartRoutine(Respawn());
  Player()->Death.Send();
}

void PlayerDeathHandler::SetParts(bool on) {
  for (auto& o : m_ObjectsToDisable)
    if (o) o->SetActive(on);
  for (auto& b : m_BehavioursToDisable)
    if (b) b->SetEnabled(on);
  for (auto& c : m_CollidersToDisable)
    if (c) c->SetEnabled(on);
}

engine::Routine PlayerDeathHandler::Respawn() {
  co_await engine::WaitForSeconds{m_RespawnDuration};
  if (m_EnableRagdoll && m_Ragdoll) m_Ragdoll->Disable();
  if (m_Camera) {
    m_Camera->transform().SetLocalPosition(m_CamStartPos);
    m_Camera->transform().SetLocalRotation(m_CamStartRot);
  }

  PlayerEventHandler* hub = Player();
  std::optional<engine::Vec3> place;
  const engine::Vec3 slept = hub->LastSleepPosition.Get();
  if (glm::length(slept) > 0.00001f) {
    place = slept;
  } else {
    const std::vector<engine::GameObject*> spawns = engine().FindAllWithTag(kSpawnPointTag);
    if (!spawns.empty()) {
      const int pick = engine().random().Range(0, static_cast<int>(spawns.size()));
      place = spawns[static_cast<size_t>(pick)]->transform().position();
    }
  }
  if (place) {
    transform().SetPosition(*place);
    transform().SetRotation(engine::FromEuler(0.f, engine().random().Range(-180.f, 180.f), 0.f));
  }

  co_await engine::WaitForSeconds{m_RespawnBlockTime};
  SetParts(true);
  hub = Player();
  hub->Health.Set(100.f);
  hub->Thirst.Set(100.f);
  hub->Hunger.Set(100.f);
  hub->Stamina.Set(100.f);
  hub->Respawn.Send();
}
