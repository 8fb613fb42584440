#pragma once
// The mission's own settings, read from content/gameplay.json; the levels themselves are the
// files levels/level1.json .. levels/levelN.json for N = PlayableLevels.
//
//   {
//     "PreviousScene": "MainMenu",        scene of the main-menu button (a Scenes name)
//     "NextScene": "GamePlay",            scene of the next-level button
//     "PlayableLevels": 6,
//     "ReasonBased": true,                show the game-over reason on a loss
//     "States": [{"Icon": "skull", "Reason": "The wilds took you."}],
//     "GameWinDelay": 1.5, "GameLooseDelay": 1.5,
//     "Music": "music_loop",              clip names the game knows
//     "LevelCompleteSFX": "win", "LevelFailedSFX": "fail", "CountDown": "countdown",
//     "HelpText": "..."                   the help screen's text
//   }
//
// Every member may be left out and keeps the default below. A file with a fault is refused as a
// whole: one error line "Content gameplay.json: MEMBER: REASON", and the defaults apply.
#include <string>
#include <vector>

#include "platform/clips.h"
#include "session/scenes.h"

namespace game {

inline constexpr const char* kGameplayFile = "gameplay.json";

struct GameOverContent {
  std::string Icon;
  std::string Reason;
};

struct GameplayContent {
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::GamePlay;
  int PlayableLevels = 6;
  bool ReasonBased = false;
  std::vector<GameOverContent> States;
  float GameWinDelay = 0;
  float GameLooseDelay = 0;
  std::string Music{platform::clips::kMusicLoop};
  std::string LevelCompleteSFX{platform::clips::kWin};
  std::string LevelFailedSFX{platform::clips::kFail};
  std::string CountDown{platform::clips::kCountdown};
  std::string HelpText;
};

// The settings from the content folder, or the defaults after an error line.
GameplayContent LoadGameplayContent();

}  // namespace game
