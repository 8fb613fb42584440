#pragma once
// An engine on a settings file that outlives it, so a test can restart the game on the same
// store; the touch layout planned by a small fixed planner (two buttons and the stick).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "kits/touch/layout_tweaks.h"
#include "platform/sqlite_settings_store.h"
#include "session/player_options.h"
#include "tests/support/temp_dir.h"

namespace options_test {

inline std::vector<touch::ControlPlace> FixedPlanner(float w, float h, float,
                                                     const std::vector<touch::OnScreenButton>&) {
  return {{std::string(touch::kStick), {0.15f * w, 0.8f * h}, 0.1f * h, "MOVE"},
          {"Touch Fire", {0.85f * w, 0.8f * h}, 0.08f * h, "FIRE"},
          {"Touch Jump", {0.7f * w, 0.85f * h}, 0.05f * h, "JUMP"}};
}

class OptionsFixture : public ::testing::Test {
 protected:
  OptionsFixture() {
    engine::ResetProcessState();
    Start(1280, 720);
  }
  ~OptionsFixture() override {
    eng.reset();
    engine::ResetProcessState();
  }
  // A new run on the same settings file, on a screen of this size.
  void Restart(int width = 1280, int height = 720) {
    eng.reset();
    engine::ResetProcessState();
    Start(width, height);
  }
  platform::SettingsStore& store() { return eng->settings(); }

  ew_test::TempDir dir;
  std::unique_ptr<engine::Engine> eng;

 private:
  void Start(int width, int height) {
    touch::Layout::SetPlanner(FixedPlanner);
    eng = std::make_unique<engine::Engine>();
    eng->screen().width = width;
    eng->screen().height = height;
    std::string error;
    eng->SetSettings(platform::SqliteSettingsStore::Open(dir / "settings.sqlite3", &error));
    ASSERT_TRUE(error.empty()) << error;
    player_options::Refresh(*eng);
  }
};

}  // namespace options_test
