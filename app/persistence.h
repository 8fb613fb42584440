#pragma once
// What a run keeps on disk: the data folder and the settings store, set up on the engine, with
// every trouble told to the player (one line on screen, engine/notices.h) and to the log. A run
// always starts: what cannot be kept is said and the game goes on.
//
// At start the temporaries of writes a killed run left are removed, a damaged settings file is
// set aside and rebuilt, a read-only one is shown as it is. While the run goes, settings writes
// that cannot land now are held and tried again every frame (platform/buffered_settings_store.h).
#include <memory>
#include <string>

namespace engine {
class Engine;
}
namespace platform {
class BufferedSettingsStore;
}

namespace app {

// The lines the player reads.
inline constexpr const char* kSettingsNotSavedNotice =
    "Your coins and settings could not be saved. Trying again.";
inline constexpr const char* kSettingsReadOnlyNotice =
    "Settings cannot be saved here; changes last until you quit.";
inline constexpr const char* kSettingsRebuiltNotice =
    "The settings file was damaged; it was set aside and a new one started.";
inline constexpr const char* kNothingKeptNotice =
    "Progress cannot be saved on this device; it lasts until you quit.";

struct Persistence {
  // Null when the settings live in memory only.
  std::shared_ptr<platform::BufferedSettingsStore> settings;
  bool folderKept = false;  // the data folder is on disk (not in memory for want of one)
};

Persistence SetUpPersistence(engine::Engine& engine, const std::string& data_dir);

// The last try, at the end of a run, for a save that failed and for settings writes still held
// (a lock is waited out for up to about a second).
void FinishPersistence(engine::Engine& engine, Persistence& persistence);

}  // namespace app
