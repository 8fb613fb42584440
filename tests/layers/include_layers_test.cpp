// Dependencies point down: platform <- engine <- kits <- game code <- game wiring <- app. Every
// quoted include of every source file is an edge between two top-level units; this test fails
// on an edge that runs upward or sideways, and on a folder that the table does not know yet, so
// a new subsystem has to take its place in the layers before it can build on anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Rank of each unit; a unit may include its own files and units of a lower rank only.
// kits/<name> and each game-code folder are units of their own.
const std::map<std::string, int>& Ranks() {
  static const std::map<std::string, int> ranks = {
      {"platform", 0},      {"engine", 1},       {"kits/fps", 2},   {"kits/adsdk", 2},
      {"kits/survival", 2}, {"kits/sky", 2},     {"kits/touch", 2}, {"session", 3},
      {"ads", 4},           {"frontend", 5},     {"mission", 5},    {"survival", 5},
      {"creatures", 5},     {"presentation", 5}, {"options", 5},    {"game", 6},
      {"app", 7},           {"tests", 8},        {"bench", 8},
  };
  return ranks;
}

// Folders at the top that hold no C++ of the game's layers.
const std::set<std::string>& NotCode() {
  static const std::set<std::string> skip = {".git", ".ci",     "build", "content",
                                             "docs", "scripts", "cmake", "android"};
  return skip;
}

// "kits/fps/weapon_unit.h" -> "kits/fps"; "engine/gl/x.h" -> "engine".
std::string UnitOf(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return "";
  std::string top = path.substr(0, slash);
  if (top == "kits") {
    const auto next = path.find('/', slash + 1);
    if (next == std::string::npos) return top;
    return path.substr(0, next);
  }
  return top;
}

struct Edge {
  std::string file;
  int line;
  std::string from, to;
};

bool IsSource(const fs::path& p) {
  const auto ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::vector<Edge> CollectEdges(const fs::path& root, std::vector<std::string>* sources) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Edge> edges;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string rel = fs::relative(it->path(), root).generic_string();
    if (it->is_directory()) {
      if (NotCode().count(rel) || it->path().filename().string().starts_with("."))
        it.disable_recursion_pending();
      continue;
    }
    if (!IsSource(it->path())) continue;
    sources->push_back(rel);
    std::ifstream in(it->path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (!std::regex_search(text, m, include)) continue;
      const std::string target = m[1];
      if (target.find('/') == std::string::npos) continue;  // a file beside this one
      edges.push_back({rel, n, UnitOf(rel), UnitOf(target)});
    }
  }
  return edges;
}

std::optional<int> RankOf(const std::string& unit) {
  auto it = Ranks().find(unit);
  if (it == Ranks().end()) return std::nullopt;
  return it->second;
}

// One line per edge that breaks the rule.
std::string Faults(const std::vector<Edge>& edges) {
  std::ostringstream faults;
  for (const auto& e : edges) {
    const auto from = RankOf(e.from);
    const auto to = RankOf(e.to);
    if (!from) {
      faults << e.file << ": folder '" << e.from << "' has no place in the layer table\n";
      continue;
    }
    if (!to) {
      faults << e.file << ":" << e.line << ": includes from '" << e.to
             << "', which has no place in the layer table\n";
      continue;
    }
    if (e.from == e.to) continue;
    if (*to >= *from)
      faults << e.file << ":" << e.line << ": " << e.from << " (layer " << *from << ") includes "
             << e.to << " (layer " << *to << ")\n";
  }
  return faults.str();
}

}  // namespace

TEST(Layers, EveryIncludeRunsDownward) {
  const fs::path root = EMBERWILD_SOURCE_ROOT;
  std::vector<std::string> sources;
  const auto edges = CollectEdges(root, &sources);
  ASSERT_GT(sources.size(), 100u) << "the walk found almost no sources under " << root;
  ASSERT_GT(edges.size(), 100u);
  const std::string faults = Faults(edges);
  EXPECT_TRUE(faults.empty()) << faults;
}

TEST(Layers, TheRuleRefusesUpwardSidewaysAndUnknownEdges) {
  struct Case {
    std::string from, to;
    bool allowed;
  };
  const Case cases[] = {
      {"engine", "platform", true},   {"kits/fps", "engine", true},
      {"mission", "session", true},   {"game", "mission", true},
      {"engine", "engine", true},     {"platform", "engine", false},
      {"engine", "kits/fps", false},  {"kits/fps", "kits/adsdk", false},
      {"frontend", "mission", false}, {"survival", "creatures", false},
      {"session", "frontend", false}, {"mission", "game", false},
      {"game", "app", false},         {"newfolder", "engine", false},
      {"engine", "newfolder", false},
  };
  for (const auto& c : cases) {
    const std::string faults = Faults({{"x.cpp", 1, c.from, c.to}});
    EXPECT_EQ(faults.empty(), c.allowed) << c.from << " -> " << c.to << ": " << faults;
  }
  EXPECT_EQ(UnitOf("kits/fps/weapon_unit.h"), "kits/fps");
  EXPECT_EQ(UnitOf("engine/gl/gl_renderer.h"), "engine");
}
