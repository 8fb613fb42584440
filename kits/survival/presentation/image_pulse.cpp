#include "kits/survival/presentation/image_pulse.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace survival_kit {

void ImagePulse::StartCycle(float target, engine::Component& owner) {
  if (!image) {
    engine::log::Error("[ImagePulse] - The image to fade is not assigned!");
    return;
  }
  target_ = std::clamp(std::max(std::fabs(target), minAlpha), 0.f, 1.f);
  Stop();
  owner_ = &owner;
  fading_ = true;
  routine_ = owner.StartRoutine(Cycle());
}

void ImagePulse::Stop() {
  if (owner_ && routine_.running()) owner_->StopRoutine(routine_);
  routine_ = {};
  fading_ = false;
}

float ImagePulse::alpha() const {
  return image ? image->color.a : 0.f;
}

engine::Routine ImagePulse::Cycle() {
  // Each step moves the alpha the given fraction of the remaining way, per second of game time.
  auto step = [this](float to, float speed) {
    if (!image) return;
    const float dt = owner_->engine().time().deltaTime;
    float& a = image->color.a;
    a += (to - a) * std::clamp(speed * dt, 0.f, 1.f);
  };
  while (image && std::fabs(image->color.a - target_) > 0.01f) {
    co_await engine::NextFrame{};
    step(target_, fadeInSpeed);
  }
  if (image) image->color.a = target_;
  if (pause > 0) co_await engine::WaitForSeconds{pause};
  while (image && image->color.a > 0.01f) {
    co_await engine::NextFrame{};
    step(0.f, fadeOutSpeed);
  }
  if (image) image->color.a = 0.f;
  fading_ = false;
}

}  // namespace survival_kit
