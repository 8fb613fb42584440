#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/recording_url_opener.h"
#include "platform/sdl_url_opener.h"
#include "platform/system_url_opener.h"
#include "platform/url_check.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

TEST(IsOpenableUrl, OnlyPlainHttpAndHttps) {
  for (const char* ok : {"https://example.com", "http://example.com/a?b=c&d=e#f", "HTTPS://X.org",
                         "hTtP://x", "https://example.com/$(id);`ls`|&", "https://ex\xc3\xa9.com"})
    EXPECT_TRUE(IsOpenableUrl(ok)) << ok;
  for (const char* bad :
       {"", "https://", "http:/x", "ftp://x", "file:///etc/passwd", "javascript:alert(1)",
        " https://x", "https://x y", "https://x\n", "https://x\t", "https://x\x7f", "-https://x",
        "mailto:a@b", "httpsx://x", "//example.com"})
    EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
  EXPECT_FALSE(IsOpenableUrl(std::string_view("https://x\0y", 11)));
}

TEST(RecordingUrlOpener, RecordsWhatItAccepts) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com/games"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/games"});
  EXPECT_EQ(opener.requested().size(), 2u);
}

// Stands in for xdg-open: writes how many arguments it got and the first one, then exits.
std::string WriteStandIn(const ew_test::TempDir& dir) {
  const std::string script = dir / "fake-open";
  ew_test::WriteFile(script,
                     "#!/bin/sh\n"
                     "out=\"$(dirname \"$0\")/out\"\n"
                     "printf '%s|%s' \"$#\" \"$1\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
  ::chmod(script.c_str(), 0700);
  return script;
}

TEST(SystemUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
  ew_test::TempDir dir;
  SystemUrlOpener opener(WriteStandIn(dir));
  const std::string url = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y=*";
  ASSERT_TRUE(opener.Open(url));

  const std::string out = dir / "out";
  for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ew_test::ReadFile(out), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  for (int i = 0; i < 1000 && opener.ReapFinished() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(opener.ReapFinished(), 0u);
}

TEST(SystemUrlOpener, RefusesBadAddressesAndMissingProgram) {
  ew_test::TempDir dir;
  SystemUrlOpener opener(WriteStandIn(dir));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("https://x y"));
  EXPECT_EQ(opener.ReapFinished(), 0u);  // nothing was started

  SystemUrlOpener missing(dir / "no-such-program");
  EXPECT_FALSE(missing.Open("https://example.com"));
}

// SDL_OpenURL starts "xdg-open" from PATH on Linux: a stand-in of that name, first on PATH,
// records each address it is given, one a line.
TEST(SdlUrlOpener, HandsOnlyCheckedAddressesToTheSystem) {
  if (!SdlUrlOpener::UsesSdl()) GTEST_SKIP() << "this SDL has no SDL_OpenURL";
  ew_test::TempDir dir;
  const std::string standin = dir / "xdg-open";
  ew_test::WriteFile(standin,
                     "#!/bin/sh\n"
                     "printf '%s|%s\\n' \"$#\" \"$1\" >> \"$(dirname \"$0\")/out\"\n");
  ::chmod(standin.c_str(), 0700);
  const std::string old_path = ::getenv("PATH") ? ::getenv("PATH") : "";
  ::setenv("PATH", (dir.path() + ":" + old_path).c_str(), 1);

  SdlUrlOpener opener;
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("https://x y"));
  const std::string url = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y=*";
  EXPECT_TRUE(opener.Open(url));
  ::setenv("PATH", old_path.c_str(), 1);

  const std::string out = dir / "out";
  for (int i = 0; i < 1000 && ew_test::ReadFile(out).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ew_test::ReadFile(out), "1|" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

}  // namespace
}  // namespace platform
