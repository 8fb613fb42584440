#include "platform/local_data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using ew_test::ReadFile;
using ew_test::TempDir;
using ew_test::WriteFile;
namespace fs = std::filesystem;

TEST(LocalDataFolder, CreatesItsRootAndJoins) {
  TempDir dir;
  LocalDataFolder folder(dir / "a/b/data");
  EXPECT_TRUE(folder.ready());
  EXPECT_TRUE(fs::is_directory(dir / "a/b/data"));
  EXPECT_EQ(folder.root(), dir / "a/b/data");
  EXPECT_EQ(folder.Join(folder.root(), "SavedGame.json"), dir / "a/b/data/SavedGame.json");
  EXPECT_EQ(folder.Join("/x/", "SavedGame.json"), "/x/SavedGame.json");

  WriteFile(dir / "file", "x");
  EXPECT_FALSE(LocalDataFolder(dir / "file/data").ready());
}

TEST(LocalDataFolder, WholeFileOperationsAreBinarySafe) {
  TempDir dir;
  LocalDataFolder folder(dir.path());
  const std::string path = folder.Join(folder.root(), "SavedGame.json");
  EXPECT_FALSE(folder.Exists(path));
  EXPECT_EQ(folder.Size(path), std::nullopt);
  EXPECT_EQ(folder.ReadAll(path), std::nullopt);

  const std::string bytes = std::string("a\0b\r\n\xff\xfe", 7) + std::string(200000, 'z');
  ASSERT_TRUE(folder.WriteAll(path, bytes));
  EXPECT_TRUE(folder.Exists(path));
  EXPECT_EQ(folder.Size(path), bytes.size());
  EXPECT_EQ(folder.ReadAll(path), bytes);

  ASSERT_TRUE(folder.WriteAll(path, ""));
  EXPECT_EQ(folder.ReadAll(path), "");
  EXPECT_EQ(folder.Size(path), 0u);

  EXPECT_TRUE(folder.Delete(path));
  EXPECT_FALSE(folder.Exists(path));
  EXPECT_TRUE(folder.Delete(path));  // already gone
  EXPECT_TRUE(dir.Names().empty());
}

TEST(LocalDataFolder, ReplaceLeavesOnlyTheNewFile) {
  TempDir dir;
  LocalDataFolder folder(dir.path());
  const std::string path = dir / "SavedGame.json";
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(folder.WriteAll(path, "content " + std::to_string(i)));
  EXPECT_EQ(ReadFile(path), "content 4");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SavedGame.json"});
}

TEST(LocalDataFolder, FailedWriteKeepsTheOldFileAndNoTemporary) {
  TempDir dir;
  LocalDataFolder folder(dir.path());
  WriteFile(dir / "SavedGame.json", "old");
  fs::create_directory(dir / "SavedGame.json.d");
  WriteFile(dir / "plain", "p");

  // A folder in the way of the rename, and a parent that is a file.
  EXPECT_FALSE(folder.WriteAll(dir / "SavedGame.json.d", "new"));
  EXPECT_FALSE(folder.WriteAll(dir / "plain/SavedGame.json", "new"));
  EXPECT_FALSE(folder.WriteAll(dir / "missing/SavedGame.json", "new"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"SavedGame.json", "SavedGame.json.d", "plain"}));
  EXPECT_EQ(ReadFile(dir / "plain"), "p");
  EXPECT_EQ(folder.ReadAll(dir / "SavedGame.json.d"), std::nullopt);
  EXPECT_EQ(folder.Size(dir / "SavedGame.json.d"), std::nullopt);
}

TEST(LocalDataFolder, ReadOnlyFolderRefusesTheWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  LocalDataFolder folder(dir.path());
  WriteFile(dir / "SavedGame.json", "old");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(folder.WriteAll(dir / "SavedGame.json", "new"));
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(dir / "SavedGame.json"), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SavedGame.json"});
}

TEST(LocalDataFolder, RenameReplacesTheTarget) {
  TempDir dir;
  LocalDataFolder folder(dir.path());
  WriteFile(dir / "a", "A");
  WriteFile(dir / "b", "B");
  EXPECT_TRUE(folder.Rename(dir / "a", dir / "b"));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"b"});
  EXPECT_EQ(ReadFile(dir / "b"), "A");
  EXPECT_FALSE(folder.Rename(dir / "a", dir / "c"));
}

}  // namespace
}  // namespace platform
