#pragma once
// Frames without a window: a fixed frame time, as fast as the machine allows. Sounds play into
// nothing but last as long as the window's would, so "is it still playing" agrees.
#include "app/host/frame_host.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/clips.h"
#include "platform/null_audio_output.h"

namespace app {

class HeadlessHost : public FrameHost {
 public:
  explicit HeadlessHost(float frame_seconds) : dt_(frame_seconds) {}
  bool PumpEvents(engine::Engine& engine) override {
    if (auto* silent = Silent(engine); silent && !lengths_set_) {
      for (const auto& clip : platform::clips::kAll) silent->SetClipLength(clip.name, clip.seconds);
      lengths_set_ = true;
    }
    return true;
  }
  float NextFrameSeconds() override { return dt_; }
  void EndFrame(engine::Engine& engine) override {
    if (auto* silent = Silent(engine)) silent->Advance(dt_);
  }
  bool windowed() const override { return false; }
  bool Resize(engine::Engine& engine, int width, int height, std::string*) override {
    SetScreen(engine, width, height);
    return true;
  }
  static void SetScreen(engine::Engine& engine, int width, int height) {
    engine::Screen& screen = engine.screen();
    screen.width = width;
    screen.height = height;
    screen.orientation =
        width >= height ? engine::Orientation::LandscapeLeft : engine::Orientation::Portrait;
  }

 private:
  static platform::NullAudioOutput* Silent(engine::Engine& engine) {
    return dynamic_cast<platform::NullAudioOutput*>(&engine.audio().output());
  }
  float dt_;
  bool lengths_set_ = false;
};

}  // namespace app
