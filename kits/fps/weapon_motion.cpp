#include "kits/fps/weapon_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "kits/fps/weapon_unit.h"

namespace fps {

namespace {
constexpr float kPi = 3.14159265f;
}

void WeaponMotion::OnEnable() {
  raise_ = 1;
  has_view_ = false;
  if (flash) flash->SetActive(false);
}

void WeaponMotion::OnLateUpdate() {
  const float dt = engine().time().deltaTime;
  const double now = engine().time().time;
  const float t = static_cast<float>(now);
  WeaponUnit* w = weapon.get();

  // Walking: the bob follows the feet.
  float speed = 0;
  if (auto* body = gameObject().GetComponentInParent<engine::CharacterController>()) {
    const engine::Vec3 v = body->velocity();
    speed = std::hypot(v.x, v.z);
  }
  const float stride = std::min(speed / 4.f, 1.6f);
  bob_phase_ += dt * (4.f + speed * 1.6f) * (stride > 0.05f ? 1.f : 0.f);
  const engine::Vec3 bob{std::sin(bob_phase_) * 0.011f * stride,
                         -std::abs(std::cos(bob_phase_)) * 0.012f * stride, 0};
  const engine::Vec3 idle{std::sin(t * 1.1f) * 0.0025f, std::sin(t * 1.7f) * 0.002f, 0};

  // The view turns; the gun follows a little late.
  if (const engine::GameObject* view = gameObject().parent()) {
    const engine::Quat now_view = view->transform().rotation();
    if (has_view_ && dt > 0) {
      const engine::Vec3 turned = engine::ToEuler(glm::inverse(last_view_) * now_view);
      lag_yaw_ = std::clamp(lag_yaw_ - turned.y * 0.35f, -5.f, 5.f);
      lag_pitch_ = std::clamp(lag_pitch_ - turned.x * 0.35f, -5.f, 5.f);
    }
    last_view_ = now_view;
    has_view_ = true;
  }
  const float settle = std::exp(-dt * 10.f);
  lag_yaw_ *= settle;
  lag_pitch_ *= settle;

  // The shot's kick, back and up, settling fast.
  const float since_shot = w ? static_cast<float>(now - w->lastShotTime()) : 1e3f;
  const float recoil = since_shot >= 0 ? std::exp(-since_shot * 16.f) * kick : 0.f;

  // The reload: down and rolled over, the magazine out and back in.
  const float reload = w ? w->reloadProgress() : 0.f;
  const float dip = std::sin(kPi * std::clamp(reload, 0.f, 1.f));

  raise_ = std::max(0.f, raise_ - dt * 4.f);
  const float lowered = raise_ * raise_;

  engine::Vec3 p = restPosition + bob + idle;
  p += engine::Vec3{0, 0.012f, -0.055f} * recoil;
  p += engine::Vec3{-0.02f, -0.07f, -0.02f} * dip;
  p.y -= 0.18f * lowered;
  // A narrower screen sees less to the side: the gun comes in towards the middle, so an upright
  // phone still shows it in the lower right.
  const engine::Screen& screen = engine().screen();
  if (screen.width > 0 && screen.height > 0) {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    p.x -= 0.135f * (1.f - std::min(aspect / (16.f / 9.f), 1.f));
  }
  transform().SetLocalPosition(p);
  const float pitch = -7.f * recoil + 14.f * dip + lag_pitch_ + 25.f * lowered;
  const float roll = 28.f * dip + std::sin(bob_phase_) * 1.5f * stride;
  transform().SetLocalRotation(
      engine::FromEuler(restAngles.x + pitch, restAngles.y + lag_yaw_, restAngles.z + roll));

  if (engine::GameObject* mag = magazine.get()) {
    if (!magazine_known_) {
      magazine_rest_ = mag->transform().localPosition();
      magazine_known_ = true;
    }
    const float out =
        reload > 0.15f && reload < 0.85f ? std::sin(kPi * (reload - 0.15f) / 0.7f) : 0.f;
    mag->transform().SetLocalPosition(magazine_rest_ + engine::Vec3{0, -0.22f, -0.04f} * out);
  }

  if (engine::GameObject* f = flash.get()) {
    const bool show = w && since_shot >= 0 && since_shot < flashSeconds;
    if (show && w->lastShotTime() != flash_for_shot_) {
      // A fresh flash turned a new way each shot.
      flash_for_shot_ = w->lastShotTime();
      f->transform().SetLocalRotation(
          engine::FromEuler(0, 0, static_cast<float>(w->shotsFired() % 7) * 51.f));
    }
    if (f->activeSelf() != show) f->SetActive(show);
  }
}

}  // namespace fps
