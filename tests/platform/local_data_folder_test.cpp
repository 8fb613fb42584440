#include "platform/local_data_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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
  TempDir dir;
  LocalDataFolder folder(dir.path());
  WriteFile(dir / "SavedGame.json", "old");
  {
    ew_test::ReadOnly frozen(dir.path());
    if (!frozen.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    EXPECT_FALSE(folder.WriteAll(dir / "SavedGame.json", "new"));
    EXPECT_FALSE(folder.WhyFailed().empty());
  }
  EXPECT_EQ(ReadFile(dir / "SavedGame.json"), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SavedGame.json"});
}

TEST(LocalDataFolder, OurFilesAreNeverReachedThroughALink) {
  TempDir dir, outside;
  LocalDataFolder folder(dir.path());
  WriteFile(outside / "elsewhere.json", "theirs");
  fs::create_symlink(outside / "elsewhere.json", dir / "SavedGame.json");
  fs::create_directory(dir / "folder");
  ::mkfifo((dir / "pipe").c_str(), 0600);
  const struct {
    std::string name;
    FileKind kind;
  } cases[] = {{"SavedGame.json", FileKind::Link},
               {"folder", FileKind::Folder},
               {"pipe", FileKind::Other},
               {"missing", FileKind::Missing}};
  for (const auto& c : cases) {
    EXPECT_EQ(folder.Kind(dir / c.name), c.kind) << c.name;
    EXPECT_EQ(folder.ReadAll(dir / c.name), std::nullopt) << c.name;  // and never blocks
    EXPECT_EQ(folder.Size(dir / c.name), std::nullopt) << c.name;
  }
  // A write replaces the link itself; what it pointed to stays as it was.
  ASSERT_TRUE(folder.WriteAll(dir / "SavedGame.json", "ours"));
  EXPECT_EQ(folder.Kind(dir / "SavedGame.json"), FileKind::File);
  EXPECT_EQ(ReadFile(outside / "elsewhere.json"), "theirs");
  fs::create_symlink(outside / "elsewhere.json", dir / "link");
  EXPECT_TRUE(folder.Delete(dir / "link"));
  EXPECT_EQ(ReadFile(outside / "elsewhere.json"), "theirs");
  // A folder is deleted only when empty: nothing in it is lost.
  WriteFile(dir / "folder/inside", "x");
  EXPECT_FALSE(folder.Delete(dir / "folder"));
  EXPECT_EQ(ReadFile(dir / "folder/inside"), "x");
}

TEST(LocalDataFolder, StaleTemporariesGoAtStartAndLiveOnesStay) {
  TempDir dir;
  LocalDataFolder folder(dir.path());
  for (const char* name :
       {".SavedGame.json.Ab12Zz", ".SavedGame.json.bad.000000", ".settings.x.qwerty"})
    WriteFile(dir / name, "torn");
  // Not ours: other hidden files, our own files, names that only look alike.
  const std::vector<std::string> others = {".hidden", "SavedGame.json", ".SavedGame.json.abc",
                                           ".SavedGame.json.ab_12z", "x.SavedGame.json.Ab12Zz"};
  for (const auto& name : others) WriteFile(dir / name, "keep");
  fs::create_directory(dir / ".folder.Ab12Zz");
  // A write still under way in another process holds its temporary locked.
  WriteFile(dir / ".SavedGame.json.Live00", "writing");
  const int live = ::open((dir / ".SavedGame.json.Live00").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  // flock is per open file: another opening in this process stands for another process.
  EXPECT_EQ(folder.RemoveStaleTemporaries(), 3);
  ::close(live);
  std::vector<std::string> left = others;
  left.push_back(".SavedGame.json.Live00");
  left.push_back(".folder.Ab12Zz");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(dir.Names(), left);
  EXPECT_EQ(folder.RemoveStaleTemporaries(), 1);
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
