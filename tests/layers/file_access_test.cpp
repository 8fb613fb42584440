// Game code reads its assets only through the asset source and writes only through the data
// folder (both in platform/). On Android the assets are inside the APK, where a path opened with
// std::ifstream or fopen does not exist: such a read would pass every test on Linux and fail on a
// phone. This test fails on any direct file opening above platform/ and below app/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The folders of engine and game code (their subfolders included).
const std::set<std::string>& GameCodeFolders() {
  static const std::set<std::string> folders = {"engine",       "kits",    "session",  "ads",
                                                "frontend",     "mission", "survival", "creatures",
                                                "presentation", "game"};
  return folders;
}

// A call that opens a file by path. The developer log's own file (an std::ofstream the
// command line names) is output, not an asset, and stays allowed.
bool OpensAFile(const std::string& line) {
  static const std::regex open(
      R"re(\b(std::ifstream|std::fstream|ifstream|fopen|freopen|SDL_RWFromFile|SDL_RWFromFP)\b)re");
  const auto comment = line.find("//");
  return std::regex_search(comment == std::string::npos ? line : line.substr(0, comment), open);
}

TEST(FileAccess, GameCodeOpensNoFileOfItsOwn) {
  const fs::path root = EMBERWILD_SOURCE_ROOT;
  std::ostringstream faults;
  int files = 0;
  for (const std::string& folder : GameCodeFolders()) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (OpensAFile(line))
          faults << fs::relative(entry.path(), root).string() << ":" << n << ": " << line << "\n";
    }
  }
  ASSERT_GT(files, 100) << "the walk found almost no sources under " << root;
  EXPECT_TRUE(faults.str().empty()) << "read assets through platform::AssetSource:\n"
                                    << faults.str();
}

TEST(FileAccess, TheCheckSeesOpeningsAndNothingElse) {
  for (const char* opening :
       {"  std::ifstream in(path);", "FILE* f = fopen(p, \"rb\");",
        "auto* rw = SDL_RWFromFile(name.c_str(), \"rb\");", "std::fstream io(p);"})
    EXPECT_TRUE(OpensAFile(opening)) << opening;
  for (const char* other :
       {"std::ofstream file;  // the log", "// std::ifstream is not used",
        "assets.Read(platform::AssetKind::Content, name);", "int ifstreams = 0;"})
    EXPECT_FALSE(OpensAFile(other)) << other;
}

}  // namespace
