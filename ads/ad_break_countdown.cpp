#include "ads/ad_break_countdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ad_manager.h"

void AdBreakCountdown::OnEnable() {
  FollowScreen(true);
}

void AdBreakCountdown::FollowScreen(bool force) {
  const engine::Screen& screen = engine().screen();
  if (!force && screen.width == width_ && screen.height == height_) return;
  width_ = screen.width;
  height_ = screen.height;
  if (layout) layout(screen);
}

void AdBreakCountdown::OnUpdate() {
  FollowScreen(false);
  const AdManager* ads = AdManager::Get();
  if (!ads) return;
  const float delay = ads->IntestetailAdbreakDelay;
  const float left = std::max(0.f, delay - ads->timecounter);
  if (countdown)
    countdown->text =
        "The ad starts in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  if (progress)
    progress->fillAmount = delay > 0 ? std::clamp(ads->timecounter / delay, 0.f, 1.f) : 1;
}
