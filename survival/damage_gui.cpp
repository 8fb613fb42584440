#include "survival/damage_gui.h"

#include <algorithm>
#include <cmath>

void DamageGUI::OnStart() {
  if (PlayerEventHandler* hub = Player()) {
    hub->ChangeHealth.AddListener({this, &DamageGUI::OnSuccess_ChangeHealth});
    hooked_ = hub;
  }
}

void DamageGUI::OnDestroy() {
  if (hooked_) hooked_->ChangeHealth.RemoveListener({this, &DamageGUI::OnSuccess_ChangeHealth});
}

void DamageGUI::OnSuccess_ChangeHealth(const survival_kit::HealthChangeData& healthEventData) {
  if (healthEventData.Delta >= 0) return;
  m_BloodScreenFader.StartCycle(healthEventData.Delta / 100.f, *this);
  if (glm::length(healthEventData.HitPoint) <= 0.00001f) return;
  m_LastHitPoint = healthEventData.HitPoint;
  m_IndicatorFader.StartCycle(1.f, *this);
}

void DamageGUI::OnUpdate() {
  if (!hooked_ || !m_IndicatorFader.fading() || !m_IndicatorRT) return;
  auto flat = [](engine::Vec3 v) {
    v.y = 0;
    return v;
  };
  const engine::Vec3 from = flat(hooked_->LookDirection.Get());
  const engine::Vec3 to = flat(m_LastHitPoint - hooked_->transform().position());
  // A view straight up or down, or a hit from straight above, has no direction on the ground:
  // the indicator keeps its place rather than spin on a meaningless angle.
  if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return;
  const engine::Vec3 f = glm::normalize(from);
  const engine::Vec3 t = glm::normalize(to);
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(f, t), -1.f, 1.f)));
  const engine::Vec3 side = glm::cross(f, engine::kUp);  // the player's left
  const float sign = glm::dot(side, t) >= 0 ? 1.f : -1.f;
  angle_ = angle * sign;

  engine::Transform& rt = m_IndicatorRT->transform();
  rt.SetLocalRotation(glm::angleAxis(glm::radians(angle_), engine::Vec3(0, 0, 1)));
  const engine::Vec3 up = rt.localRotation() * engine::Vec3(0, 1, 0);
  rt.SetLocalPosition(up * static_cast<float>(m_IndicatorDistance));
}

engine::Vec2 DamageGUI::IndicatorOffset() const {
  if (!m_IndicatorRT) return {0, 0};
  const engine::Vec3 p = m_IndicatorRT->transform().localPosition();
  return {p.x, p.y};
}
