#pragma once
// Tells the player, on the ad-break overlay, how long until the advertisement starts. It only
// reads the controller's countdown; the controller alone decides when the break ends. The
// overlay lives for the process, so it lays itself out for the screen's shape whenever it shows
// and after every turn while it is up (`layout`).
#include <functional>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/ref.h"
#include "engine/ui.h"

class AdBreakCountdown : public engine::Component {
 public:
  engine::Ref<engine::UiText> countdown;
  engine::Ref<engine::UiImage> progress;
  std::function<void(const engine::Screen&)> layout;

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FollowScreen(bool force);
  int width_ = 0, height_ = 0;
};
