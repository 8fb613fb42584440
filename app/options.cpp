#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/script.h"

namespace app {

namespace {

bool ToLong(const std::string& s, long long* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A finite number only: "nan" and "inf" parse, but a run bounded by them never ends.
bool ToDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(*out);
}

// Longer than anyone plays in one sitting, short enough that frame counts stay exact.
constexpr double kMaxRunSeconds = 30.0 * 24 * 3600;
// Below this a frame advances game time by nothing a float can hold beside a running clock.
constexpr double kMinFrameSeconds = 1e-4;

}  // namespace

std::string HelpText() {
  return R"(Usage: emberwild [options]
  --headless               run without window or audio at a fixed frame time
  --frames N               stop after N frames
  --seconds S              stop after S seconds of frame time
  --frame-time S           headless frame time in seconds (default 0.016667)
  --seed N                 fix the random source
  --scene NAME             start in NAME instead of SplashScreen
  --level N                play level N (sets the session's current level)
  --character N            play character N (1-based; as the character selection would)
  --data-dir DIR           keep the save file and settings in DIR
  --content DIR            read the game's content from DIR
  --log-file FILE          write the developer log to FILE
  --script FILE            run an automation script (commands below)
  --autoplay               let the bot play from the starting scene
  --fullscreen             open the window full screen
  --resolution WxH         window size (default 1280x720); headless, the screen's size
  --screenshot-at S FILE   write a PNG of the window after S seconds
  --verbose                echo the developer log to the terminal
  --help                   this text (also -h)

Script commands, one a line ('#' starts a comment). A failing command prints its line and why
and the run exits 1; an unknown command or a malformed line exits 2 before the run starts; a
script without quit ends after its last line.
)" + ScriptCommandsHelp();
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    double d = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(&v)) return std::nullopt;
      if (!ToLong(v, &n) || n < 0)
        return *error = "--frames needs a whole number >= 0", std::nullopt;
      o.frames = n;
    } else if (a == "--seconds") {
      if (!value(&v)) return std::nullopt;
      if (!ToDouble(v, &d) || d < 0 || d > kMaxRunSeconds)
        return *error = "--seconds needs a number from 0 to 2592000", std::nullopt;
      o.seconds = d;
    } else if (a == "--frame-time") {
      if (!value(&v)) return std::nullopt;
      if (!ToDouble(v, &d) || d < kMinFrameSeconds || d > 1)
        return *error = "--frame-time needs a number from 0.0001 to 1", std::nullopt;
      o.frame_time = static_cast<float>(d);
    } else if (a == "--seed") {
      if (!value(&v)) return std::nullopt;
      if (!ToLong(v, &n) || n < 0) return *error = "--seed needs a whole number >= 0", std::nullopt;
      o.seed = static_cast<unsigned long long>(n);
      o.seed_given = true;
    } else if (a == "--level" || a == "--character") {
      if (!value(&v)) return std::nullopt;
      if (!ToLong(v, &n) || n < 1 || n > 1000)
        return *error = a + " needs a whole number from 1", std::nullopt;
      (a == "--level" ? o.level : o.character) = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(&o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(&o.data_dir)) return std::nullopt;
      // An empty name would quietly fall back to the default folder and its progress.
      if (o.data_dir.empty()) return *error = "--data-dir needs a folder name", std::nullopt;
    } else if (a == "--content") {
      if (!value(&o.content_dir)) return std::nullopt;
      std::error_code ec;
      if (o.content_dir.empty() || !std::filesystem::is_directory(o.content_dir, ec))
        return *error = "--content needs an existing folder: " + o.content_dir, std::nullopt;
    } else if (a == "--log-file") {
      if (!value(&o.log_file)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(&o.script)) return std::nullopt;
    } else if (a == "--resolution") {
      if (!value(&v)) return std::nullopt;
      const auto x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ToLong(v.substr(0, x), &w) || !ToLong(v.substr(x + 1), &h) ||
          w < 160 || h < 120 || w > 16384 || h > 16384)
        return *error = "--resolution needs WIDTHxHEIGHT, e.g. 1280x720", std::nullopt;
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.resolution_given = true;
    } else if (a == "--screenshot-at") {
      if (!value(&v)) return std::nullopt;
      if (!ToDouble(v, &d) || d < 0 || d > kMaxRunSeconds)
        return *error = "--screenshot-at needs SECONDS and a FILE.png", std::nullopt;
      if (!value(&o.screenshot_file)) return std::nullopt;
      o.screenshot_at = d;
    } else {
      *error = "unknown option " + a + " (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
