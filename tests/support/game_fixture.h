#pragma once
// A whole game in a test: an engine with a real SQLite store in memory, a data folder in a fresh
// temporary directory, the five scenes registered, and the process-wide state reset
// (engine::ResetProcessState) before and after, so every test starts like a new install.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace platform {
class LocalDataFolder;
class RecordingUrlOpener;
}  // namespace platform

namespace testing_support {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Registers the game's scenes and starts in `scene` (nothing runs before the first Frame()).
  void StartIn(const std::string& scene);
  void Frame(int n = 1);
  // Runs frames until `seconds` of game time have passed (at most 100 000 frames).
  void RunFor(float seconds);
  // Runs frames until the named scene is active; false after `max_frames`.
  bool RunUntilScene(const std::string& scene, int max_frames = 6000);
  // Taps a button by its object name through its bound operation; false if it cannot be tapped.
  bool Click(const std::string& name);
  engine::GameObject* Obj(const std::string& name) const;  // active or not
  bool Active(const std::string& name) const;              // exists and active in the hierarchy
  std::string TextOf(const std::string& name) const;       // a UiText's text ("" if none)
  int Setting(const std::string& key, int def = 0);
  void SetSetting(const std::string& key, int value);

  static constexpr float kDt = 1.f / 60;
  std::filesystem::path data_dir;
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<platform::RecordingUrlOpener> urls;
  engine::LogCapture log;

 private:
  void RunResets();
};

}  // namespace testing_support
