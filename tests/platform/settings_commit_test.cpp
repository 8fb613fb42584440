// A commit lands whole or not at all, in every store; writes a store cannot take now are held,
// read back, retried and told once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/buffered_settings_store.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_keys.h"
#include "platform/settings_transaction.h"
#include "platform/sqlite_settings_store.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using ew_test::TempDir;
using Trouble = BufferedSettingsStore::Trouble;

// A second connection to the file, standing for another process.
struct OtherProcess {
  explicit OtherProcess(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~OtherProcess() { sqlite3_close(db); }
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  sqlite3* db = nullptr;
};

TEST(SettingsTransaction, GathersReadsItsOwnWritesAndLandsInOneCommit) {
  MemorySettingsStore store;
  settings::kCoins.Set(store, 700);
  const int commits = store.commits();
  {
    SettingsTransaction buy(store);
    settings::kCoins.Set(buy, settings::kCoins.Get(buy) - 300);
    settings::kCurrentUnlock.Set(buy, 1, true);
    EXPECT_EQ(settings::kCoins.Get(buy), 400);    // its own write
    EXPECT_EQ(settings::kCoins.Get(store), 700);  // nothing reached the store yet
    EXPECT_FALSE(settings::kCurrentUnlock.Get(store, 1));
    EXPECT_EQ(buy.Apply(), CommitResult::Done);
  }
  EXPECT_EQ(store.commits(), commits + 1);
  EXPECT_EQ(settings::kCoins.Get(store), 400);
  EXPECT_TRUE(settings::kCurrentUnlock.Get(store, 1));
  {
    SettingsTransaction dropped(store);
    settings::kCoins.Clear(dropped);
    EXPECT_FALSE(settings::kCoins.Stored(dropped));
  }  // never applied: nothing written
  EXPECT_EQ(settings::kCoins.Get(store), 400);
}

TEST(SettingsTransaction, ARefusedCommitWritesNothingInEveryStore) {
  MemorySettingsStore memory;
  settings::kCoins.Set(memory, 700);
  memory.RefuseCommits(CommitResult::Failed, "disk full");
  SettingsTransaction buy(memory);
  settings::kCoins.Set(buy, 400);
  settings::kCurrentUnlock.Set(buy, 1, true);
  EXPECT_EQ(buy.Apply(), CommitResult::Failed);
  EXPECT_EQ(memory.WhyNotDone(), "disk full");
  EXPECT_EQ(settings::kCoins.Get(memory), 700);
  EXPECT_FALSE(memory.HasKey("current_unlock1"));

  // SQLite: the second write of a commit fails, so the first one is rolled back.
  TempDir dir;
  auto sqlite = SqliteSettingsStore::OpenInFolder(dir.path(), nullptr);
  ASSERT_NE(sqlite, nullptr);
  settings::kCoins.Set(*sqlite, 700);
  OtherProcess(dir / "settings.sqlite3")
      .Exec(
          "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'current_unlock1' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  SettingsTransaction torn(*sqlite);
  settings::kCoins.Set(torn, 400);
  settings::kCurrentUnlock.Set(torn, 1, true);
  EXPECT_EQ(torn.Apply(), CommitResult::Failed);
  EXPECT_NE(sqlite->WhyNotDone().find("refused"), std::string::npos) << sqlite->WhyNotDone();
  EXPECT_EQ(settings::kCoins.Get(*sqlite), 700);
  EXPECT_FALSE(sqlite->HasKey("current_unlock1"));
  settings::kMuted.Set(*sqlite, true);  // the store goes on after a refusal
  EXPECT_TRUE(settings::kMuted.Get(*sqlite));
}

TEST(SqliteSettingsStoreFile, ALockHeldElsewhereAnswersBusyAtOnceAndWritesNothing) {
  TempDir dir;
  auto store = SqliteSettingsStore::OpenInFolder(dir.path(), nullptr);
  ASSERT_NE(store, nullptr);
  settings::kCoins.Set(*store, 100);
  OtherProcess other(dir / "settings.sqlite3");
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE;"), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(settings::kCoins.Get(*store), 100);  // reads go on beside a writer
  EXPECT_EQ(store->SetInt("Coins", 200), CommitResult::Busy);
  // Far below the old two-second wait (the frame loop's bound is SqliteSettingsStore::
  // kWriteWaitMs; this only catches a store that waits out a lock).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);
  EXPECT_EQ(settings::kCoins.Get(*store), 100);
  EXPECT_EQ(store->SetInt("Coins", 200), CommitResult::Done);
}

class BufferedStoreTest : public testing::Test {
 protected:
  BufferedStoreTest() {
    buffered.SetTroubleHandler([this](Trouble t, const std::string& why) {
      told.push_back(t);
      whys.push_back(why);
    });
  }
  std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
  BufferedSettingsStore buffered{store};
  std::vector<Trouble> told;
  std::vector<std::string> whys;
};

TEST_F(BufferedStoreTest, ALockedStoreHoldsTheWritesTellsOnceWhenItLastsAndLandsThemInOrder) {
  settings::kCoins.Set(buffered, 700);
  store->RefuseCommits(CommitResult::Busy, "locked");
  buffered.Retry(10);
  {
    SettingsTransaction buy(buffered);
    settings::kCoins.Set(buy, 400);
    settings::kCurrentUnlock.Set(buy, 1, true);
    EXPECT_EQ(buy.Apply(), CommitResult::Kept);
  }
  settings::kCoins.Set(buffered, 500);  // a later write to the same key wins, as in order
  settings::kMuted.Clear(buffered);
  // The game reads what the player did; the store has none of it yet.
  EXPECT_EQ(settings::kCoins.Get(buffered), 500);
  EXPECT_TRUE(settings::kCurrentUnlock.Get(buffered, 1));
  EXPECT_EQ(settings::kCoins.Get(*store), 700);
  EXPECT_EQ(buffered.held(), 3u);
  for (double t = 10; t < 10 + BufferedSettingsStore::kTellBusyAfter - 0.1; t += 0.5)
    buffered.Retry(t);
  EXPECT_TRUE(told.empty());  // a short lock is waited out quietly
  for (double t = 12; t < 20; t += 0.5) buffered.Retry(t);
  EXPECT_EQ(told, std::vector<Trouble>{Trouble::Busy});

  store->RefuseCommits(CommitResult::Done);
  const int commits = store->commits();
  buffered.Retry(20.5);
  EXPECT_EQ(store->commits(), commits + 1);  // everything held, in one commit
  EXPECT_EQ(buffered.held(), 0u);
  EXPECT_EQ(settings::kCoins.Get(*store), 500);
  EXPECT_TRUE(settings::kCurrentUnlock.Get(*store, 1));
  EXPECT_EQ(told, (std::vector<Trouble>{Trouble::Busy, Trouble::Recovered}));
}

TEST_F(BufferedStoreTest, ARefusalIsToldAtOnceAndTriedAgainAtTheNextWriteAndNowAndThen) {
  buffered.Retry(0);
  store->RefuseCommits(CommitResult::Failed, "database or disk is full");
  EXPECT_EQ(settings::kCoins.Add(buffered, 100), 100);
  EXPECT_EQ(told, std::vector<Trouble>{Trouble::Refused});
  EXPECT_EQ(whys.back(), "database or disk is full");
  EXPECT_EQ(buffered.WhyNotDone(), "database or disk is full");
  EXPECT_EQ(settings::kCoins.Add(buffered, 100), 200);  // told once, still held
  EXPECT_EQ(told.size(), 1u);

  store->RefuseCommits(CommitResult::Done);
  buffered.Retry(BufferedSettingsStore::kRetryRefusedEvery / 2);
  EXPECT_EQ(buffered.held(), 1u);  // a refusal is not hammered every frame
  buffered.Retry(BufferedSettingsStore::kRetryRefusedEvery * 1.5);
  EXPECT_EQ(buffered.held(), 0u);
  EXPECT_EQ(settings::kCoins.Get(*store), 200);

  store->RefuseCommits(CommitResult::Failed, "read-only");
  settings::kMuted.Set(buffered, true);
  store->RefuseCommits(CommitResult::Done);
  settings::kInvertLook.Set(buffered, true);  // the next write takes the held one along
  EXPECT_EQ(buffered.held(), 0u);
  EXPECT_TRUE(settings::kMuted.Get(*store));
  EXPECT_EQ(told, (std::vector<Trouble>{Trouble::Refused, Trouble::Recovered, Trouble::Refused,
                                        Trouble::Recovered}));
}

}  // namespace
}  // namespace platform
