#pragma once
// The settings store on SQLite: one table `settings(key TEXT PRIMARY KEY, value INTEGER NOT
// NULL)`. Files use the WAL journal with synchronous=FULL, so every write is on disk before the
// call returns (each statement is its own transaction). Keys are always bound as parameters.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteSettingsStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.sqlite3";
  static constexpr const char* kInMemory = ":memory:";

  // Opens (creating when missing) the database at `path`, or a private in-memory one for
  // ":memory:". Returns nothing and fills `error` (when given) if the file cannot be opened, is
  // not a database, or is read-only.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error);
  // Opens kFileName inside `folder`.
  static std::unique_ptr<SqliteSettingsStore> OpenInFolder(const std::string& folder,
                                                           std::string* error);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  int GetInt(std::string_view key, int default_value = 0) override;
  std::optional<int> Find(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;

  const std::string& path() const { return path_; }

  // The interface has no error channel, so a failed read or write is reported here (stderr by
  // default; the app routes it to the developer log). A failed read answers "not found".
  using ErrorHandler = std::function<void(std::string_view message)>;
  void SetErrorHandler(ErrorHandler handler) { on_error_ = std::move(handler); }

 private:
  SqliteSettingsStore(sqlite3* db, std::string path);
  bool Prepare();
  void Report(std::string_view what);

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  ErrorHandler on_error_;
};

}  // namespace platform
