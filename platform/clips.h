#pragma once
// Every sound clip the game can name, one line each: the name code uses, the clip's name (as
// content files write it) and its length in seconds. The window build synthesises each clip at
// start-up (platform/sdl_audio/clip_synth.cpp holds the synthesis, which a test checks covers
// them all); headless runs know them by name and length only. Game code, kits and content name
// clips through this list, so a misspelt clip is a compile error or a refused content file
// rather than silence.
//
// To add a clip: one line here, and its synthesis in clip_synth.cpp.
#include <array>
#include <string_view>

// clang-format off
#define EMBERWILD_CLIPS(X)                            \
  X(kClick,      "click",       0.04f)                \
  X(kBeep,       "beep",        0.15f)                \
  X(kShotPistol, "shot_pistol", 0.35f)                \
  X(kShotRifle,  "shot_rifle",  0.5f)                 \
  X(kScream,     "scream",      0.9f)                 \
  X(kDeath,      "death",       1.2f)                 \
  X(kDrownDeath, "drown_death", 1.6f)                 \
  X(kWin,        "win",         1.4f)                 \
  X(kFail,       "fail",        1.6f)                 \
  X(kCountdown,  "countdown",   0.12f)                \
  X(kMusicLoop,  "music_loop",  8.0f)                 \
  X(kReload,     "reload",      0.6f)                 \
  X(kHit,        "hit",         0.18f)                \
  X(kPlayerPain, "player_pain", 0.32f)                \
  X(kRainLoop,   "rain_loop",   4.0f)                 \
  X(kThunder,    "thunder",     3.5f)                 \
  X(kCannibalHowl,       "cannibal_howl",     1.30f)  \
  X(kCannibalScream,     "cannibal_scream",   0.80f)  \
  X(kCannibalScream2,    "cannibal_scream2",  0.60f)  \
  X(kCannibalAttack,     "cannibal_attack",   0.45f)  \
  X(kCannibalHurt,       "cannibal_hurt",     0.35f)  \
  X(kCannibalDeath,      "cannibal_death",    1.30f)  \
  X(kRunnerHowl,         "runner_howl",       1.30f)  \
  X(kRunnerScream,       "runner_scream",     0.80f)  \
  X(kRunnerScream2,      "runner_scream2",    0.60f)  \
  X(kRunnerAttack,       "runner_attack",     0.45f)  \
  X(kRunnerHurt,         "runner_hurt",       0.35f)  \
  X(kRunnerDeath,        "runner_death",      1.30f)  \
  X(kBruteHowl,          "brute_howl",        1.30f)  \
  X(kBruteScream,        "brute_scream",      0.80f)  \
  X(kBruteScream2,       "brute_scream2",     0.60f)  \
  X(kBruteAttack,        "brute_attack",      0.45f)  \
  X(kBruteHurt,          "brute_hurt",        0.35f)  \
  X(kBruteDeath,         "brute_death",       1.30f)  \
  X(kLeaperHowl,         "leaper_howl",       1.30f)  \
  X(kLeaperScream,       "leaper_scream",     0.80f)  \
  X(kLeaperScream2,      "leaper_scream2",    0.60f)  \
  X(kLeaperAttack,       "leaper_attack",     0.45f)  \
  X(kLeaperHurt,         "leaper_hurt",       0.35f)  \
  X(kLeaperDeath,        "leaper_death",      1.30f)  \
  X(kSwing,              "swing",             0.28f)  \
  X(kEat,                "eat",               0.45f)  \
  X(kBowShot,            "bow_shot",          0.4f)   \
  X(kHitMarker,  "hit_marker",  0.09f)                \
  X(kKillConfirm, "kill_confirm", 0.45f)              \
  X(kHurt,       "hurt",        0.3f)                 \
  X(kHeartbeat,  "heartbeat",   0.9f)                 \
  X(kReloadDone, "reload_done", 0.2f)                 \
  X(kObjective,  "objective",   0.7f)                 \
  X(kImpact,     "impact",      0.16f)
// clang-format on

namespace platform::clips {

struct ClipInfo {
  std::string_view name;
  float seconds;  // length of the synthesised clip
};

#define EW_CLIP_NAME(id, name, seconds) inline constexpr std::string_view id = name;
EMBERWILD_CLIPS(EW_CLIP_NAME)
#undef EW_CLIP_NAME

#define EW_CLIP_INFO(id, name, seconds) ClipInfo{id, seconds},
inline constexpr std::array kAll = {EMBERWILD_CLIPS(EW_CLIP_INFO)};
#undef EW_CLIP_INFO

// The catalogue's entry of a clip, or null for a name it does not hold.
constexpr const ClipInfo* Find(std::string_view name) {
  for (const ClipInfo& c : kAll)
    if (c.name == name) return &c;
  return nullptr;
}

// Length of a known clip in seconds, 0 for an unknown name.
constexpr float ClipSeconds(std::string_view name) {
  const ClipInfo* c = Find(name);
  return c ? c->seconds : 0.f;
}

}  // namespace platform::clips
