#pragma once
// The sound clips the game can name. The window build synthesises each of them at start-up;
// headless runs know them by name and length only. Game code names clips through these
// constants, so a misspelt clip is a compile error rather than silence.
#include <array>
#include <string_view>

namespace platform::clips {

inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kBeep = "beep";
inline constexpr std::string_view kShotPistol = "shot_pistol";
inline constexpr std::string_view kShotRifle = "shot_rifle";
inline constexpr std::string_view kScream = "scream";
inline constexpr std::string_view kDeath = "death";
inline constexpr std::string_view kDrownDeath = "drown_death";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kFail = "fail";
inline constexpr std::string_view kCountdown = "countdown";
inline constexpr std::string_view kMusicLoop = "music_loop";
inline constexpr std::string_view kReload = "reload";
inline constexpr std::string_view kHit = "hit";
inline constexpr std::string_view kRainLoop = "rain_loop";
inline constexpr std::string_view kThunder = "thunder";

struct ClipInfo {
  std::string_view name;
  float seconds;  // length of the synthesised clip
};

inline constexpr std::array<ClipInfo, 15> kAll = {{
    {kClick, 0.04f},
    {kBeep, 0.15f},
    {kShotPistol, 0.35f},
    {kShotRifle, 0.5f},
    {kScream, 0.9f},
    {kDeath, 1.2f},
    {kDrownDeath, 1.6f},
    {kWin, 1.4f},
    {kFail, 1.6f},
    {kCountdown, 0.12f},
    {kMusicLoop, 8.0f},
    {kReload, 0.6f},
    {kHit, 0.18f},
    {kRainLoop, 4.0f},
    {kThunder, 3.5f},
}};

// Length of a known clip in seconds, 0 for an unknown name.
constexpr float ClipSeconds(std::string_view name) {
  for (const ClipInfo& c : kAll)
    if (c.name == name) return c.seconds;
  return 0.f;
}

}  // namespace platform::clips
