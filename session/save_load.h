#pragma once
// The save file "SavedGame.json" in the data folder: the progress record as pretty-printed JSON
// with a SHA-256 digest of its own values. The digest is taken over the file's text as the
// writer produces it for a copy of the record whose hashOfSaveData is "", so the check is over
// values, not bytes: re-indenting or reordering members passes, changing a value fails.
//
// Every write replaces the file atomically, so a crash mid-save cannot leave a torn file that
// the check would then throw away with all progress. A file that exists but cannot be read, is
// larger than MaxSaveBytes, is not one JSON object or has a member of the wrong type is handled
// like a failed check (progress reset, file rewritten, the same warning), and its bytes are
// kept beside it as "SavedGame.json.bad" (replacing an older one). So is anything else in the
// file's place (a folder, a link, which is never followed). The player is told so on screen
// (DamagedNotice); a read that fails is tried again first.
//
// A write that fails (a full disk, a read-only folder) keeps the record in memory: the player is
// told once (NotSavedNotice, on screen and in the log) and the write is tried again every
// RetrySeconds of real time until it lands, so a win is never silently lost.
#include <cstdint>
#include <string>
#include <string_view>

#include "session/save_data.h"

class SaveLoad {
 public:
  static constexpr const char* FileName = "SavedGame.json";
  static constexpr const char* BadSuffix = ".bad";
  // A real save is about a hundred bytes; anything past this is not read into memory.
  static constexpr std::uintmax_t MaxSaveBytes = 1024 * 1024;
  static constexpr const char* NotSavedNotice = "Your progress could not be saved. Trying again.";
  static constexpr const char* DamagedNotice =
      "Your saved progress could not be read; it was set aside and a new game started.";
  static constexpr double RetrySeconds = 2;

  // A new record with Level, Coins and Notified of SaveData::Instance (the defaults when there
  // is none) and no digest.
  static SaveData SaveObjectCreator();
  // The hashed text of the current record: the writer's text of SaveObjectCreator().
  static std::string SaveObjectJSON();
  // SHA-256 of the bytes of `saveContent`, as 64 lowercase hex digits.
  static std::string HashGenerator(std::string_view saveContent);

  // Stores the digest in SaveData::Instance and writes the record, digest included.
  static void SaveProgress();
  // Reads and verifies the file into SaveData::Instance (which the caller has just set to a
  // fresh default record); writes a new file on the first run or after a failed check.
  static void LoadProgress();
  // Removes the file when it exists.
  static void DeleteProgress();
  // Whether the current record still waits for a write that failed.
  static bool SavePending();
  // Writes a record whose save failed; true when nothing is waiting any more. The engine's frame
  // loop calls it while a save is pending.
  static bool RetryPendingSave();

 private:
  static std::string GetSavePath();
};
