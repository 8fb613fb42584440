#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "platform/memory_settings_store.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using ew_test::TempDir;

enum class StoreKind { SqliteFile, SqliteMemory, Memory };

// Every behaviour of the store holds for a file, for SQLite's :memory: and for the plain
// in-memory store alike.
class SettingsStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    std::string error;
    switch (GetParam()) {
      case StoreKind::SqliteFile:
        store_ = SqliteSettingsStore::OpenInFolder(dir_.path(), &error);
        break;
      case StoreKind::SqliteMemory:
        store_ = SqliteSettingsStore::Open(SqliteSettingsStore::kInMemory, &error);
        break;
      case StoreKind::Memory:
        store_ = std::make_unique<MemorySettingsStore>();
        break;
    }
    ASSERT_NE(store_, nullptr) << error;
  }
  TempDir dir_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreTest, GetSetDeleteAndDefaults) {
  EXPECT_EQ(store_->GetInt("Coins"), 0);
  EXPECT_EQ(store_->GetInt("Coins", 7), 7);
  EXPECT_FALSE(store_->HasKey("Coins"));

  store_->SetInt("Coins", 100);
  store_->SetInt("Coins", 600);  // overwrites, does not add a second row
  EXPECT_EQ(store_->GetInt("Coins", 7), 600);
  EXPECT_EQ(store_->Find("Coins"), 600);

  store_->SetInt("Muted", 0);
  EXPECT_TRUE(store_->HasKey("Muted"));  // a stored 0 is still a value
  EXPECT_EQ(store_->GetInt("Muted", 1), 0);

  store_->DeleteKey("Coins");
  EXPECT_FALSE(store_->HasKey("Coins"));
  EXPECT_EQ(store_->GetInt("Coins", 7), 7);
  store_->DeleteKey("Coins");  // deleting a missing key is harmless
  EXPECT_EQ(store_->GetInt("Muted", 1), 0);
}

TEST_P(SettingsStoreTest, KeysAreDataNeverSql) {
  const std::vector<std::string> keys = {
      "count",
      "",
      "Game Type",
      "it's",
      "say \"hi\"",
      "x'); DROP TABLE settings; --",
      "%_*?",
      "current_unlock0",
      "current_unlock0 ",
      "Coins\xc3\xa9",
      std::string("nul\0inside", 10),
  };
  for (size_t i = 0; i < keys.size(); ++i) store_->SetInt(keys[i], static_cast<int>(i) + 1);
  for (size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(store_->Find(keys[i]), static_cast<int>(i) + 1) << "key #" << i;
  EXPECT_FALSE(store_->HasKey("nul"));
  EXPECT_FALSE(store_->HasKey("COUNT"));  // keys are case-sensitive
  store_->DeleteKey("x'); DROP TABLE settings; --");
  EXPECT_FALSE(store_->HasKey("x'); DROP TABLE settings; --"));
  EXPECT_EQ(store_->GetInt("count"), 1);
}

TEST_P(SettingsStoreTest, WholeIntRange) {
  store_->SetInt("low", INT_MIN);
  store_->SetInt("high", INT_MAX);
  store_->SetInt("neg", -1);
  EXPECT_EQ(store_->GetInt("low"), INT_MIN);
  EXPECT_EQ(store_->GetInt("high"), INT_MAX);
  EXPECT_EQ(store_->GetInt("neg"), -1);
}

INSTANTIATE_TEST_SUITE_P(EveryStore, SettingsStoreTest,
                         testing::Values(StoreKind::SqliteFile, StoreKind::SqliteMemory,
                                         StoreKind::Memory),
                         [](const testing::TestParamInfo<StoreKind>& p) {
                           switch (p.param) {
                             case StoreKind::SqliteFile:
                               return "SqliteFile";
                             case StoreKind::SqliteMemory:
                               return "SqliteMemory";
                             case StoreKind::Memory:
                               break;
                           }
                           return "Memory";
                         });

// Opens the database with plain SQLite, the way a second process would.
struct RawDb {
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~RawDb() { sqlite3_close(db); }
  std::string Text(const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      if (auto* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
    sqlite3_finalize(s);
    return out;
  }
  sqlite3* db = nullptr;
};

TEST(SqliteSettingsStoreFile, WritesAreCommittedAtOnceAndSurviveReopen) {
  TempDir dir;
  std::string error;
  auto store = SqliteSettingsStore::OpenInFolder(dir.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->path(), dir / "settings.sqlite3");
  store->SetInt("Coins", 500);
  store->SetInt("current_unlock1", 1);
  store->DeleteKey("current_unlock1");

  // Another connection sees the write while the store is still open: nothing waits in a
  // transaction.
  {
    RawDb other(dir / "settings.sqlite3");
    EXPECT_EQ(other.Text("PRAGMA journal_mode;"), "wal");
    EXPECT_EQ(other.Text("SELECT value FROM settings WHERE key = 'Coins';"), "500");
    EXPECT_EQ(other.Text("SELECT count(*) FROM settings;"), "1");
  }
  store.reset();

  auto reopened = SqliteSettingsStore::OpenInFolder(dir.path(), &error);
  ASSERT_NE(reopened, nullptr) << error;
  EXPECT_EQ(reopened->GetInt("Coins"), 500);
  EXPECT_FALSE(reopened->HasKey("current_unlock1"));
}

TEST(SqliteSettingsStoreFile, OpenFailuresAreReportedNotFatal) {
  TempDir dir;
  ew_test::WriteFile(dir / "garbage.sqlite3", std::string(4096, 'x'));
  const std::vector<std::string> bad = {
      dir / "missing-folder/settings.sqlite3",  // no such folder
      dir.path(),                               // a folder, not a file
      dir / "garbage.sqlite3",                  // not a database
  };
  for (const auto& path : bad) {
    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, &error), nullptr) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, nullptr), nullptr);
  }
  EXPECT_EQ(ew_test::ReadFile(dir / "garbage.sqlite3"), std::string(4096, 'x'));
}

// A database made with plain SQLite, closed again.
void MakeDatabase(const std::string& path, const std::vector<const char*>& statements) {
  RawDb db(path);
  for (const char* sql : statements)
    ASSERT_EQ(sqlite3_exec(db.db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

TEST(SqliteSettingsStoreFile, ADamagedFileIsSetAsideRebuiltAndWhatCanBeReadIsKept) {
  const char* kGood[] = {"PRAGMA journal_mode=WAL;",
                         "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);",
                         "INSERT INTO settings VALUES('Coins', 900), ('Muted', 1);"};
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    int salvaged;
    int coins;
  };
  const Case cases[] = {
      {"garbage", [](const std::string& p) { ew_test::WriteFile(p, std::string(4096, 'x')); }, 0,
       0},
      {"header only",
       [&](const std::string& p) {
         MakeDatabase(p, {kGood[0], kGood[1], kGood[2]});
         std::filesystem::resize_file(p, 100);
       },
       0, 0},
      {"truncated",
       [&](const std::string& p) {
         MakeDatabase(p, {kGood[0], kGood[1], kGood[2]});
         std::filesystem::resize_file(p, std::filesystem::file_size(p) - 5000);
       },
       -1, -1},
      {"values without a type",
       [](const std::string& p) {
         MakeDatabase(p, {"CREATE TABLE settings(key TEXT PRIMARY KEY, value);",
                          "INSERT INTO settings VALUES('Coins', 900), ('Muted', 'on');"});
       },
       1, 900},
      {"another table of that name",
       [](const std::string& p) {
         MakeDatabase(p, {"CREATE TABLE settings(name TEXT, amount INTEGER);",
                          "INSERT INTO settings VALUES('Coins', 900);"});
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir / "settings.sqlite3";
    c.make(path);
    const std::string bytes = ew_test::ReadFile(path);
    std::string error;
    SettingsOpenReport report;
    auto store = SqliteSettingsStore::OpenInFolder(dir.path(), &error, &report);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(report.rebuilt);
    EXPECT_EQ(report.moved_aside, dir / "settings.sqlite3.bad");
    EXPECT_EQ(ew_test::ReadFile(dir / "settings.sqlite3.bad"), bytes);  // nothing thrown away
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("kept as " + report.moved_aside), std::string::npos)
        << report.notes[0];
    if (c.salvaged >= 0) {
      EXPECT_EQ(report.salvaged, c.salvaged);
    }
    if (c.coins >= 0) {
      EXPECT_EQ(store->GetInt("Coins"), c.coins);
    }
    store->SetInt("Coins", 1234);
    store.reset();
    // Said once: the rebuilt file opens quietly and keeps what was written.
    store = SqliteSettingsStore::OpenInFolder(dir.path(), &error, &report);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_FALSE(report.rebuilt);
    EXPECT_TRUE(report.notes.empty());
    EXPECT_EQ(store->GetInt("Coins"), 1234);
    RawDb check(path);
    EXPECT_EQ(check.Text("PRAGMA integrity_check;"), "ok");
  }
}

TEST(SqliteSettingsStoreFile, LinksAreNeverFollowed) {
  TempDir dir, outside;
  ew_test::WriteFile(outside / "empty", "");
  std::filesystem::create_symlink(outside / "empty", dir / "settings.sqlite3");
  std::filesystem::create_symlink(outside / "journal", dir / "settings.sqlite3-wal");
  std::string error;
  SettingsOpenReport report;
  auto store = SqliteSettingsStore::OpenInFolder(dir.path(), &error, &report);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_TRUE(report.rebuilt);
  EXPECT_EQ(report.notes.size(), 2u);  // the journal link removed, the file link set aside
  store->SetInt("Coins", 5);
  store.reset();
  // Nothing was made or changed outside the folder; the link itself was set aside.
  EXPECT_EQ(ew_test::ReadFile(outside / "empty"), "");
  EXPECT_EQ(outside.Names(), std::vector<std::string>{"empty"});
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "settings.sqlite3.bad"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "settings.sqlite3"));
  EXPECT_EQ(SqliteSettingsStore::OpenInFolder(dir.path(), &error)->GetInt("Coins"), 5);
}

TEST(SqliteSettingsStoreFile, AReadOnlyFileIsShownAsItIs) {
  for (const bool folder_too : {false, true}) {
    SCOPED_TRACE(folder_too ? "file and folder read-only" : "file read-only");
    TempDir dir;
    const std::string path = dir / "settings.sqlite3";
    {
      auto store = SqliteSettingsStore::OpenInFolder(dir.path(), nullptr);
      store->SetInt("Coins", 900);
    }
    {
      ew_test::ReadOnly file(path);
      std::optional<ew_test::ReadOnly> folder;
      if (folder_too) folder.emplace(dir.path());
      if (!file.ok() || (folder && !folder->ok()))
        GTEST_SKIP() << "this file system cannot make files read-only";
      std::string error;
      SettingsOpenReport report;
      auto store = SqliteSettingsStore::OpenInFolder(dir.path(), &error, &report);
      ASSERT_NE(store, nullptr) << error;
      EXPECT_TRUE(store->readOnly());
      EXPECT_TRUE(report.read_only);
      EXPECT_FALSE(report.rebuilt);
      EXPECT_EQ(store->GetInt("Coins"), 900);
      EXPECT_EQ(store->SetInt("Coins", 1), CommitResult::Failed);
      EXPECT_NE(store->WhyNotDone().find("read-only"), std::string::npos);
      EXPECT_EQ(store->GetInt("Coins"), 900);
    }
    EXPECT_EQ(SqliteSettingsStore::OpenInFolder(dir.path(), nullptr)->GetInt("Coins"), 900);
  }
}

}  // namespace
}  // namespace platform
