#pragma once
// The settings store on SQLite: one table `settings(key TEXT PRIMARY KEY, value INTEGER NOT
// NULL)`. Files use the WAL journal with synchronous=FULL, so a commit is on disk before the call
// returns; a commit is one transaction (BEGIN IMMEDIATE .. COMMIT), all of its writes or none.
// Keys are always bound as parameters.
//
// A write waits at most kWriteWaitMs for a lock another process holds, then answers Busy (the
// frame loop must never stall on it; BufferedSettingsStore keeps such writes and tries again).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// What opening the store in a data folder found and did, for the log and the player.
struct SettingsOpenReport {
  bool read_only = false;          // the file can be read but not written: it is shown, not changed
  bool rebuilt = false;            // the file was damaged (or a link) and a fresh one was made
  std::string moved_aside;         // where the damaged file went ("" when it could not be moved)
  int salvaged = 0;                // values carried over from the damaged file
  std::vector<std::string> notes;  // one line each, for the developer log
};

class SqliteSettingsStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.sqlite3";
  static constexpr const char* kBadSuffix = ".bad";
  static constexpr const char* kInMemory = ":memory:";
  static constexpr int kWriteWaitMs = 4;
  static constexpr int kOpenWaitMs = 250;

  enum class OpenFailure {
    None,
    CannotOpen,  // no such folder, no permission, a folder in the way
    Damaged,     // not a database, truncated, malformed, or a settings table of other columns
    Link,        // the file is a symbolic link, which is never followed
  };

  // Opens (creating when missing) the database at `path`, or a private in-memory one for
  // ":memory:". A file that can be read but not written opens read-only. Returns nothing and
  // fills `error` (when given) and `failure` when the file cannot be used.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error,
                                                   OpenFailure* failure = nullptr);
  // Opens kFileName inside `folder`. A damaged file, or one that is a link, is moved aside as
  // kFileName + kBadSuffix (the link itself, never what it points to), the values that can still
  // be read are carried over, and a fresh database is made; `report` says what happened.
  static std::unique_ptr<SqliteSettingsStore> OpenInFolder(const std::string& folder,
                                                           std::string* error,
                                                           SettingsOpenReport* report = nullptr);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  std::optional<int> Find(std::string_view key) override;
  CommitResult Commit(std::span<const SettingWrite> writes) override;
  std::string WhyNotDone() const override { return why_not_done_; }

  const std::string& path() const { return path_; }
  bool readOnly() const { return read_only_; }

  // The interface has no error channel for reads, so a failed read is reported here (stderr by
  // default; the app routes it to the developer log) and answers "not found".
  using ErrorHandler = std::function<void(std::string_view message)>;
  void SetErrorHandler(ErrorHandler handler) { on_error_ = std::move(handler); }

 private:
  SqliteSettingsStore(sqlite3* db, std::string path, bool read_only);
  bool Prepare(bool has_table);
  void Report(std::string_view what);
  CommitResult Refuse(int rc, std::string_view what);

  sqlite3* db_ = nullptr;
  std::string path_;
  bool read_only_ = false;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::string why_not_done_;
  ErrorHandler on_error_;
};

}  // namespace platform
