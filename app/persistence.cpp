#include "app/persistence.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/notices.h"
#include "platform/buffered_settings_store.h"
#include "platform/local_data_folder.h"
#include "platform/memory_data_folder.h"
#include "platform/memory_settings_store.h"
#include "platform/sqlite_settings_store.h"
#include "session/save_load.h"

namespace app {
namespace {

constexpr const char* kRetryHook = "Settings.retry";

void KeepNothing(engine::Engine& engine, const std::string& data_dir, const std::string& why) {
  std::fprintf(stderr, "emberwild: the data folder %s cannot be used (%s); nothing is kept\n",
               data_dir.c_str(), why.c_str());
  engine::log::Error("Data folder " + data_dir + " cannot be used: " + why);
  engine.SetDataFolder(std::make_shared<platform::MemoryDataFolder>(data_dir));
  engine.SetSettings(std::make_shared<platform::MemorySettingsStore>());
  engine.notices().Post(kNothingKeptNotice);
}

}  // namespace

Persistence SetUpPersistence(engine::Engine& engine, const std::string& data_dir) {
  Persistence kept;
  auto folder = std::make_shared<platform::LocalDataFolder>(data_dir);
  if (!folder->ready()) {
    KeepNothing(engine, data_dir, folder->problem());
    return kept;
  }
  kept.folderKept = true;
  if (const int removed = folder->RemoveStaleTemporaries())
    engine::log::Info("Removed " + std::to_string(removed) +
                      " temporary file(s) left by writes that never finished in " + data_dir);
  engine.SetDataFolder(folder);

  std::string error;
  platform::SettingsOpenReport report;
  auto store = platform::SqliteSettingsStore::OpenInFolder(data_dir, &error, &report);
  for (const std::string& note : report.notes) engine::log::Warning(note);
  if (!store) {
    std::fprintf(stderr, "emberwild: settings cannot be kept in %s (%s); they last this run only\n",
                 data_dir.c_str(), error.c_str());
    engine::log::Warning("Settings are kept in memory only: " + error);
    engine.SetSettings(std::make_shared<platform::MemorySettingsStore>());
    engine.notices().Post(kSettingsReadOnlyNotice);
    return kept;
  }
  store->SetErrorHandler(
      [](std::string_view e) { engine::log::Error("Settings: " + std::string(e)); });
  const bool read_only = store->readOnly();
  auto buffered = std::make_shared<platform::BufferedSettingsStore>(std::move(store));
  buffered->SetTroubleHandler(
      [&engine, read_only](platform::BufferedSettingsStore::Trouble t, const std::string& why) {
        using Trouble = platform::BufferedSettingsStore::Trouble;
        if (t == Trouble::Recovered) {
          engine::log::Info("Settings: the changes held back are saved");
          return;
        }
        engine::log::Error(std::string("Settings: changes are held and tried again: ") +
                           (t == Trouble::Busy ? "another program keeps the file locked" : why));
        engine.notices().Post(read_only ? kSettingsReadOnlyNotice : kSettingsNotSavedNotice);
      });
  engine.SetSettings(buffered);
  engine.AddFrameHook(kRetryHook, [&engine, weak = std::weak_ptr(buffered)] {
    if (auto held = weak.lock()) held->Retry(engine.time().unscaledTime);
  });
  kept.settings = buffered;
  if (report.rebuilt) engine.notices().Post(kSettingsRebuiltNotice);
  if (read_only) engine.notices().Post(kSettingsReadOnlyNotice);
  return kept;
}

void FinishPersistence(engine::Engine& engine, Persistence& persistence) {
  // A save still waiting for its write gets its last try too.
  if (SaveLoad::SavePending() && !SaveLoad::RetryPendingSave())
    std::fprintf(stderr, "emberwild: the progress of this run could not be saved\n");
  platform::BufferedSettingsStore* store = persistence.settings.get();
  if (!store || !store->held()) return;
  // Nothing draws any more: a short wait for a lock costs the player nothing. A refusal (a full
  // disk, a read-only file) is tried once more; waiting would not change it.
  double clock = engine.time().unscaledTime;
  for (int i = 0; i < 50 && store->held(); ++i) {
    clock += platform::BufferedSettingsStore::kRetryRefusedEvery;
    store->Retry(clock);
    if (!store->held() || store->lastTry() != platform::CommitResult::Busy) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (store->held()) {
    engine::log::Error("Settings: " + std::to_string(store->held()) +
                       " change(s) could not be saved before the end: " + store->WhyNotDone());
    std::fprintf(stderr, "emberwild: %zu settings change(s) could not be saved (%s)\n",
                 store->held(), store->WhyNotDone().c_str());
  }
}

}  // namespace app
