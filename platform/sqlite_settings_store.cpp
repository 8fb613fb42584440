#include "platform/sqlite_settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

int Exec(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return rc;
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

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

// A file name as an SQLite URI that reads the file as it stands, without locks or a -shm file.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri + "?mode=ro&immutable=1";
}

// Whether the table is the one this store makes: key TEXT PRIMARY KEY, value INTEGER NOT NULL.
enum class Table { Absent, Fine, Other };

int CheckTable(sqlite3* db, Table* table, std::string* why) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(settings);", -1, &s, nullptr);
  if (rc != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    return rc;
  }
  struct Column {
    std::string name, type;
    int notnull = 0, pk = 0;
  };
  std::vector<Column> columns;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    auto text = [&](int i) {
      const unsigned char* t = sqlite3_column_text(s, i);
      std::string out = t ? reinterpret_cast<const char*>(t) : "";
      for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return out;
    };
    columns.push_back({text(1), text(2), sqlite3_column_int(s, 3), sqlite3_column_int(s, 5)});
  }
  if (rc != SQLITE_DONE) *why = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return rc;
  if (columns.empty()) {
    *table = Table::Absent;
  } else {
    const bool fine = columns.size() == 2 && columns[0].name == "KEY" &&
                      columns[0].type == "TEXT" && columns[0].pk == 1 &&
                      columns[1].name == "VALUE" && columns[1].type == "INTEGER" &&
                      columns[1].notnull == 1;
    *table = fine ? Table::Fine : Table::Other;
    if (!fine) *why = "its settings table has other columns";
  }
  return SQLITE_OK;
}

// "ok", or what SQLite's own check found wrong.
int QuickCheck(sqlite3* db, bool* ok, std::string* why) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1);", -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(s, 0);
      const std::string result = t ? reinterpret_cast<const char*>(t) : "";
      *ok = result == "ok";
      if (!*ok) *why = "it fails its integrity check (" + result + ")";
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) *why = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  return rc;
}

// The values a damaged file still gives up, best effort: every readable row of the settings
// table whose key is text and whose value is an integer.
std::vector<SettingWrite> Salvage(const std::string& path) {
  std::vector<SettingWrite> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT key, value FROM settings "
                           "WHERE typeof(key) = 'text' AND typeof(value) = 'integer';",
                           -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(s, 0));
        const int size = sqlite3_column_bytes(s, 0);
        rows.push_back({std::string(key ? key : "", static_cast<size_t>(size)),
                        ClampToInt(sqlite3_column_int64(s, 1))});
      }
    sqlite3_finalize(s);
  }
  sqlite3_close_v2(db);
  return rows;
}

// Moves the database and the journal that belongs to it aside under `bad`; the shared-memory
// index is rebuilt from them by SQLite, so it goes.
bool MoveAside(const std::string& path, const std::string& bad, std::string* why) {
  if (::rename(path.c_str(), bad.c_str()) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  for (const char* journal : {"-wal", "-journal"}) {
    if (Exists(path + journal))
      ::rename((path + journal).c_str(), (bad + journal).c_str());
    else
      ::unlink((bad + journal).c_str());  // an older damaged file's, which no longer matches
  }
  ::unlink((path + "-shm").c_str());
  ::unlink((bad + "-shm").c_str());
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path,
                                                               std::string* error,
                                                               OpenFailure* failure) {
  OpenFailure ignored;
  OpenFailure& kind = failure ? *failure : ignored;
  kind = OpenFailure::None;
  auto fail = [&](sqlite3* db, OpenFailure k,
                  const std::string& why) -> std::unique_ptr<SqliteSettingsStore> {
    kind = k;
    if (error) *error = "Cannot open the settings store " + path + ": " + why;
    sqlite3_close_v2(db);
    return nullptr;
  };
  const bool in_memory = path == kInMemory;
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // Never through a link: a link would have SQLite write the database, and its journals,
  // wherever it points.
  if (!in_memory) flags |= SQLITE_OPEN_NOFOLLOW;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    const int detail = db ? sqlite3_extended_errcode(db) : rc;
    if (detail == SQLITE_CANTOPEN_SYMLINK || IsLink(path))
      return fail(db, OpenFailure::Link, "it is a symbolic link, which is not followed");
    return fail(db, OpenFailure::CannotOpen, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kOpenWaitMs);
  bool read_only = sqlite3_db_readonly(db, "main") == 1;

  std::string why;
  // Reading the schema is the first real access: a file that is not a database fails here.
  rc = Exec(db, "PRAGMA schema_version;", &why);
  if (rc != SQLITE_OK && (rc & 0xff) == SQLITE_CANTOPEN && !in_memory && Exists(path) &&
      !Exists(path + "-wal")) {
    // A WAL database in a folder that cannot be written: SQLite cannot make the index file its
    // locks need. With no journal beside it the file holds everything, so read it as it stands.
    sqlite3_close_v2(db);
    db = nullptr;
    rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &db,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      read_only = true;
      rc = Exec(db, "PRAGMA schema_version;", &why);
    } else {
      why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
  }
  if (rc != SQLITE_OK)
    return fail(db, IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::CannotOpen, why);

  bool intact = true;
  rc = QuickCheck(db, &intact, &why);
  if (rc != SQLITE_OK || !intact)
    return fail(db, !intact || IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::CannotOpen, why);
  Table table = Table::Absent;
  rc = CheckTable(db, &table, &why);
  if (rc != SQLITE_OK)
    return fail(db, IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::CannotOpen, why);
  if (table == Table::Other) return fail(db, OpenFailure::Damaged, why);

  if (!read_only) {
    if (!in_memory) {
      std::string mode = JournalMode(db, "PRAGMA journal_mode=WAL;");
      if (mode != "wal") {
        // The file can be written but no journal can be made beside it (a folder that cannot
        // be written): every write would fail, so it is a read-only store.
        if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_READONLY ||
            (sqlite3_extended_errcode(db) & 0xff) == SQLITE_CANTOPEN || mode == "delete")
          read_only = true;
        else
          return fail(db, OpenFailure::CannotOpen,
                      "cannot switch to the WAL journal (got '" + mode + "')");
      }
    }
  }
  if (!read_only) {
    // FULL in WAL mode syncs the log at every commit: a write survives a power cut once the
    // call has returned (NORMAL could lose the last commits).
    rc = Exec(db, "PRAGMA synchronous=FULL;", &why);
    if (rc == SQLITE_OK && table == Table::Absent) {
      rc = Exec(db,
                "CREATE TABLE IF NOT EXISTS settings("
                "key TEXT PRIMARY KEY, value INTEGER NOT NULL);",
                &why);
      if ((rc & 0xff) == SQLITE_READONLY) {
        read_only = true;
        rc = SQLITE_OK;
      } else if (rc == SQLITE_OK) {
        table = Table::Fine;
      }
    }
    if (rc != SQLITE_OK)
      return fail(db, IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::CannotOpen, why);
  }

  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path, read_only));
  if (!store->Prepare(table == Table::Fine)) {
    std::string message = sqlite3_errmsg(db);
    store.reset();  // closes the database
    kind = OpenFailure::CannotOpen;
    if (error) *error = "Cannot open the settings store " + path + ": " + message;
    return nullptr;
  }
  // From here on a lock held by another process makes a write answer Busy almost at once.
  sqlite3_busy_timeout(db, kWriteWaitMs);
  return store;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::OpenInFolder(const std::string& folder,
                                                                       std::string* error,
                                                                       SettingsOpenReport* report) {
  SettingsOpenReport unused;
  SettingsOpenReport& r = report ? *report : unused;
  r = SettingsOpenReport{};
  const std::string shown = Join(folder, kFileName);
  // The folder's own path may run through links the user made; the files in it are ours and
  // are never followed. Resolving the folder first leaves links only where ours would be.
  std::string real_folder = folder;
  if (char* real = ::realpath(folder.c_str(), nullptr)) {
    real_folder = real;
    std::free(real);
  }
  const std::string path = Join(real_folder, kFileName);
  for (const char* journal : {"-wal", "-shm", "-journal"})
    if (IsLink(path + journal) && ::unlink((path + journal).c_str()) == 0)
      r.notes.push_back("Settings: removed " + shown + journal +
                        ", a link where SQLite keeps its journal (its target is untouched)");

  OpenFailure failure = OpenFailure::None;
  std::string why;
  auto store = Open(path, &why, &failure);
  // A failed read or lock may be the disk's moment, not the file's fault: try again first.
  for (int attempt = 1; !store && failure == OpenFailure::CannotOpen && attempt < 3; ++attempt)
    store = Open(path, &why, &failure);
  if (store) {
    store->path_ = shown;
    r.read_only = store->readOnly();
    if (r.read_only)
      r.notes.push_back("Settings: " + shown + " is read-only; it is shown as it is and changes " +
                        "last this run only");
    return store;
  }
  if (failure != OpenFailure::Damaged && failure != OpenFailure::Link) {
    if (error) *error = why;
    return nullptr;
  }

  // Moved aside, not deleted: nothing the player had is thrown away unseen.
  std::vector<SettingWrite> kept;
  if (failure == OpenFailure::Damaged) kept = Salvage(path);
  const std::string bad = path + kBadSuffix;
  std::string move_why;
  if (!MoveAside(path, bad, &move_why)) {
    if (error) *error = why + "; it cannot be moved aside: " + move_why;
    return nullptr;
  }
  r.rebuilt = true;
  r.moved_aside = shown + kBadSuffix;
  store = Open(path, &why, &failure);
  if (!store) {
    if (error) *error = why;
    return nullptr;
  }
  store->path_ = shown;
  if (!kept.empty() && store->Commit(kept) == CommitResult::Done)
    r.salvaged = static_cast<int>(kept.size());
  r.notes.push_back("Settings: " + shown + " could not be used (" +
                    why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2) +
                    "); kept as " + r.moved_aside + ", a fresh one was made" +
                    (r.salvaged
                         ? " with the " + std::to_string(r.salvaged) + " values still readable"
                         : std::string()));
  return store;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path, bool read_only)
    : db_(db), path_(std::move(path)), read_only_(read_only) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  for (sqlite3_stmt* s : {select_, upsert_, delete_, begin_, commit_}) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

bool SqliteSettingsStore::Prepare(bool has_table) {
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  // A read-only file without the table holds no settings: every read answers "not found".
  if (!has_table) return read_only_;
  if (!prepare("SELECT value FROM settings WHERE key = ?1;", &select_)) return false;
  if (read_only_) return true;
  return prepare(
             "INSERT INTO settings(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
             &upsert_) &&
         prepare("DELETE FROM settings WHERE key = ?1;", &delete_) &&
         prepare("BEGIN IMMEDIATE;", &begin_) && prepare("COMMIT;", &commit_);
}

void SqliteSettingsStore::Report(std::string_view what) {
  std::string message =
      "Settings store " + path_ + ": " + std::string(what) + " failed: " + sqlite3_errmsg(db_);
  if (on_error_)
    on_error_(message);
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

CommitResult SqliteSettingsStore::Refuse(int rc, std::string_view what) {
  const char* detail = sqlite3_errmsg(db_);
  why_not_done_ = std::string(what) + ": " + (detail ? detail : sqlite3_errstr(rc));
  // A failed statement inside the transaction leaves it open; nothing of it may stay.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return IsBusy(rc) ? CommitResult::Busy : CommitResult::Failed;
}

std::optional<int> SqliteSettingsStore::Find(std::string_view key) {
  if (!select_) return std::nullopt;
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

CommitResult SqliteSettingsStore::Commit(std::span<const SettingWrite> writes) {
  why_not_done_.clear();
  if (writes.empty()) return CommitResult::Done;
  if (read_only_ || !begin_) {
    why_not_done_ = "the settings file is read-only";
    return CommitResult::Failed;
  }
  int rc = sqlite3_step(begin_);
  sqlite3_reset(begin_);
  if (rc != SQLITE_DONE) return Refuse(rc, "starting a write");
  for (const SettingWrite& w : writes) {
    sqlite3_stmt* s = w.value ? upsert_ : delete_;
    StatementScope scope(s);
    rc = BindKey(s, w.key);
    if (rc == SQLITE_OK && w.value) rc = sqlite3_bind_int64(s, 2, *w.value);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
      sqlite3_reset(s);
      return Refuse(rc, "writing a key");
    }
  }
  rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc != SQLITE_DONE) return Refuse(rc, "committing");
  return CommitResult::Done;
}

}  // namespace platform
