#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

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

}  // namespace
}  // namespace platform
