#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Resets a cached statement when leaving scope, so the next call finds it ready and no read
// transaction stays open.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* s) : s_(s) {}
  ~StatementScope() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* s_;
};

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// The journal mode SQLite settled on ("wal", or "memory" for an in-memory database).
std::string JournalMode(sqlite3* db, const char* request) {
  sqlite3_stmt* s = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db, request, -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(s, 0))
      mode = reinterpret_cast<const char*>(text);
  sqlite3_finalize(s);
  return mode;
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
int BindKey(sqlite3_stmt* s, std::string_view key) {
  return sqlite3_bind_text(s, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT);
}

int ClampToInt(sqlite3_int64 v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path,
                                                               std::string* error) {
  auto fail = [&](sqlite3* db, std::string why) -> std::unique_ptr<SqliteSettingsStore> {
    if (error) *error = "Cannot open the settings store " + path + ": " + why;
    sqlite3_close_v2(db);
    return nullptr;
  };
  const bool in_memory = path == kInMemory;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(db, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  // A second game process may hold the file for a moment; wait rather than fail at once.
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_db_readonly(db, "main") == 1) return fail(db, "the file is read-only");

  std::string why;
  // Reading the schema is the first real access: a file that is not a database fails here.
  if (!Exec(db, "PRAGMA schema_version;", &why)) return fail(db, why);
  if (!in_memory) {
    std::string mode = JournalMode(db, "PRAGMA journal_mode=WAL;");
    if (mode != "wal") return fail(db, "cannot switch to the WAL journal (got '" + mode + "')");
  }
  // FULL in WAL mode syncs the log at every commit: a write survives a power cut once the call
  // has returned (NORMAL could lose the last commits).
  if (!Exec(db, "PRAGMA synchronous=FULL;", &why)) return fail(db, why);
  if (!Exec(db,
            "CREATE TABLE IF NOT EXISTS settings("
            "key TEXT PRIMARY KEY, value INTEGER NOT NULL);",
            &why))
    return fail(db, why);

  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path));
  if (!store->Prepare()) {
    std::string message = sqlite3_errmsg(db);
    store.reset();  // closes the database
    if (error) *error = "Cannot open the settings store " + path + ": " + message;
    return nullptr;
  }
  return store;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::OpenInFolder(const std::string& folder,
                                                                       std::string* error) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return Open(path + kFileName, error);
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

bool SqliteSettingsStore::Prepare() {
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prepare("SELECT value FROM settings WHERE key = ?1;", &select_) &&
         prepare(
             "INSERT INTO settings(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
             &upsert_) &&
         prepare("DELETE FROM settings WHERE key = ?1;", &delete_);
}

void SqliteSettingsStore::Report(std::string_view what) {
  std::string message =
      "Settings store " + path_ + ": " + std::string(what) + " failed: " + sqlite3_errmsg(db_);
  if (on_error_)
    on_error_(message);
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::optional<int> SqliteSettingsStore::Find(std::string_view key) {
  StatementScope scope(select_);
  if (BindKey(select_, key) != SQLITE_OK) {
    Report("reading a key");
    return std::nullopt;
  }
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return ClampToInt(sqlite3_column_int64(select_, 0));
  if (rc != SQLITE_DONE) Report("reading a key");
  return std::nullopt;
}

int SqliteSettingsStore::GetInt(std::string_view key, int default_value) {
  return Find(key).value_or(default_value);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  StatementScope scope(upsert_);
  if (BindKey(upsert_, key) != SQLITE_OK || sqlite3_bind_int64(upsert_, 2, value) != SQLITE_OK ||
      sqlite3_step(upsert_) != SQLITE_DONE)
    Report("writing a key");
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  StatementScope scope(delete_);
  if (BindKey(delete_, key) != SQLITE_OK || sqlite3_step(delete_) != SQLITE_DONE)
    Report("deleting a key");
}

}  // namespace platform
