#pragma once
// Frames without a window: a fixed frame time, as fast as the machine allows.
#include "app/frame_host.h"

namespace app {

class HeadlessHost : public FrameHost {
 public:
  explicit HeadlessHost(float frame_seconds) : dt_(frame_seconds) {}
  bool PumpEvents(engine::Engine&) override { return true; }
  float NextFrameSeconds() override { return dt_; }
  bool windowed() const override { return false; }

 private:
  float dt_;
};

}  // namespace app
