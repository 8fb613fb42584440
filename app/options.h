#pragma once
// The command line.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  unsigned long long seed = 1;
  bool seed_given = false;
  std::string scene = "SplashScreen";
  std::string data_dir;  // empty: the platform's preference folder
  std::string log_file;
  std::string script;
  std::string content_dir;
  std::optional<int> level;
  std::optional<int> character;
  bool autoplay = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  bool resolution_given = false;  // headless runs keep the engine's screen unless asked
  std::optional<double> screenshot_at;
  std::string screenshot_file;
  float frame_time = 1.f / 60;
  bool verbose = false;
  bool help = false;
};

// Parses argv; on a bad flag returns nothing and sets `error` to a one-line reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string HelpText();

}  // namespace app
