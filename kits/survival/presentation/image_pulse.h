#pragma once
// Fades an image up to a target alpha and back down to nothing: the damage flash and the
// direction indicator. A cycle runs as a routine of the component that starts it; a new cycle
// stops the running one and starts from the image's current alpha.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace survival_kit {

class ImagePulse {
 public:
  engine::Ref<engine::UiImage> image;
  float minAlpha = 0.f;
  float fadeInSpeed = 8.f;  // fraction of the way per second
  float fadeOutSpeed = 2.f;
  float pause = 0.f;  // seconds at the target before fading out

  // Starts a cycle towards |target| (at least minAlpha, at most 1), run by `owner`. Without an
  // image it logs an error and does nothing.
  void StartCycle(float target, engine::Component& owner);
  void Stop();
  bool fading() const { return fading_ && routine_.running(); }
  float alpha() const;
  // The alpha the running (or last) cycle rose to.
  float target() const { return target_; }

 private:
  engine::Routine Cycle();
  engine::Component* owner_ = nullptr;
  engine::RoutineHandle routine_;
  float target_ = 0;
  bool fading_ = false;
};

}  // namespace survival_kit
