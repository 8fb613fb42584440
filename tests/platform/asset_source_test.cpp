// Where the assets are found for each layout the game ships in, and what a read may reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/memory_asset_source.h"
#include "platform/sdl_asset_source.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ew_test::TempDir;

void Put(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(AssetNames, OnlyRelativeNamesInsideTheirFolder) {
  for (const char* good : {"splash.json", "levels/level1.json", "a/b/c.ttf", "..x", "x.."})
    EXPECT_TRUE(IsAssetName(good)) << good;
  const std::string bad_names[] = {"",    "/etc/passwd", "../secret", "levels/../../x",      "a//b",
                                   "./a", "a/",          "a\\..\\b",  std::string("a\0b", 3)};
  for (const std::string& bad : bad_names) EXPECT_FALSE(IsAssetName(bad)) << bad;
}

TEST(AssetFolders, EachShippedLayoutFindsItsRoot) {
  TempDir t;
  // The build tree or an unpacked tarball: content/ beside the executable.
  fs::create_directories(t / "flat/content");
  // An installed package: games/emberwild with share/emberwild/ beside games/.
  fs::create_directories(t / "usr/games");
  fs::create_directories(t / "usr/share/emberwild/content");
  fs::create_directories(t / "bare");
  struct Case {
    AssetSearch search;
    std::string root, content;
    bool found;
  };
  const Case cases[] = {
      {{"", "", t / "flat"}, t / "flat", t / "flat/content", true},
      {{"", "", t / "usr/games"},
       t / "usr/share/emberwild",
       t / "usr/share/emberwild/content",
       true},
      // Nothing found: the messages name the executable's folder.
      {{"", "", t / "bare"}, t / "bare", t / "bare/content", false},
      // The variable and the command line name the content folder only; the command line wins.
      {{"", t / "mine/", t / "usr/games"}, t / "usr/share/emberwild", t / "mine", true},
      {{t / "cli", t / "mine", t / "flat"}, t / "flat", t / "cli", true},
      // No executable folder (Android): names stay relative, as SDL reads the package.
      {{"", "", ""}, "", "content", false},
  };
  for (const Case& c : cases) {
    const AssetFolders f = FindAssetFolders(c.search);
    SCOPED_TRACE(c.search.exeDir + " | " + c.search.environment + " | " + c.search.contentDir);
    EXPECT_EQ(f.root, c.root);
    EXPECT_EQ(f.content, c.content);
    EXPECT_EQ(f.fonts, c.root.empty() ? "fonts" : c.root + "/fonts");
    EXPECT_EQ(f.rootFound, c.found);
  }
}

TEST(SdlAssetSource, ReadsWholeFilesOfEachKindAndRefusesTheRest) {
  TempDir t;
  const std::string binary("ttf\0\xff\x01", 6);
  Put(t / "root/content/levels/level1.json", "{\"a\": 1}");
  Put(t / "root/content/empty.json", "");
  Put(t / "root/fonts/DejaVuSans.ttf", binary);
  Put(t / "root/secret.txt", "not an asset");
  AssetFolders folders = FindAssetFolders({"", "", t / "root"});
  ASSERT_TRUE(folders.rootFound);
  const SdlAssetSource assets(folders);

  EXPECT_EQ(assets.Read(AssetKind::Content, "levels/level1.json"), "{\"a\": 1}");
  EXPECT_EQ(assets.Read(AssetKind::Content, "empty.json"), "");
  EXPECT_EQ(assets.Read(AssetKind::Font, "DejaVuSans.ttf"), binary);
  EXPECT_EQ(assets.Describe(AssetKind::Font, "DejaVuSans.ttf"), t / "root/fonts/DejaVuSans.ttf");

  std::string error;
  EXPECT_EQ(assets.Read(AssetKind::Content, "DejaVuSans.ttf", &error), std::nullopt);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
  EXPECT_EQ(assets.Read(AssetKind::Content, "../secret.txt", &error), std::nullopt);
  EXPECT_EQ(error, "not an asset name");
  EXPECT_EQ(assets.Read(AssetKind::Content, t / "root/secret.txt", &error), std::nullopt);
  EXPECT_EQ(assets.Read(AssetKind::Clip, "levels/level1.json"), std::nullopt);
}

TEST(MemoryAssetSource, HoldsWhatATestGivesIt) {
  MemoryAssetSource assets;
  assets.Add(AssetKind::Content, "splash.json", "{}");
  EXPECT_EQ(assets.Read(AssetKind::Content, "splash.json"), "{}");
  std::string error;
  EXPECT_EQ(assets.Read(AssetKind::Font, "splash.json", &error), std::nullopt);
  EXPECT_EQ(error, "not found");
}

}  // namespace
}  // namespace platform
