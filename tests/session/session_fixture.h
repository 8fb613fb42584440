#pragma once
// An engine with a data folder in a fresh temporary folder and an in-memory settings store, and
// the process-wide state wiped before and after, as at the start of a process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "platform/local_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/temp_dir.h"

class SessionTest : public testing::Test {
 protected:
  SessionTest() {
    engine::ResetProcessState();
    eng_.SetSettings(platform::SqliteSettingsStore::Open(":memory:", nullptr));
    eng_.SetDataFolder(std::make_shared<platform::LocalDataFolder>(dir_.path()));
  }
  ~SessionTest() override { engine::ResetProcessState(); }

  // Forgets the session as a new process would, keeping the files.
  void Restart() {
    engine::ResetProcessState();
    log_.Clear();
  }

  // The captured lines, formatted ("[info] text"), without the engine's scene notices.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& l : log_.lines())
      if (l.text.rfind("Loaded scene ", 0) != 0) out.push_back(l.Formatted());
    return out;
  }

  ew_test::TempDir dir_;
  engine::Engine eng_;
  engine::LogCapture log_;
};
