#include "app/window/quality_governor.h"

#include <algorithm>

namespace app {

int QualityGovernor::Frame(double seconds, bool playing, int preset) {
  if (done_) return -1;
  if (preset <= 0) {
    done_ = true;  // nothing lower to go to
    return -1;
  }
  // Menus, pauses and loads say nothing about play; a stretch starts again after them.
  if (!playing) {
    samples_.clear();
    settled_ = 0;
    return -1;
  }
  if (settled_ < kSettleSeconds) {
    settled_ += seconds;
    return -1;
  }
  samples_.push_back(seconds * 1000);
  if (static_cast<int>(samples_.size()) < kFrames) return -1;
  const auto middle = samples_.begin() + static_cast<long>(samples_.size() / 2);
  std::nth_element(samples_.begin(), middle, samples_.end());
  last_median_ms_ = *middle;
  samples_.clear();
  settled_ = 0;
  if (last_median_ms_ <= kSlowMs) {
    done_ = true;
    return -1;
  }
  return preset - 1;
}

}  // namespace app
