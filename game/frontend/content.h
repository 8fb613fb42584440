#pragma once
// The configuration of the front-end screens, one file each under content/frontend/:
//
//   main_menu.json        { "NextScene": "PlayerSelection",
//                           "MoreFunUrl": "https://...", "PrivacyPolicyUrl": "https://...",
//                           "Title": "EMBERWILD", "Tagline": "...", "Help": ["line", ...] }
//   player_selection.json { "PreviousScene": "MainMenu", "NextScene": "LevelSelection",
//                           "add_coins_here_deafult": false, "Title": "..." }
//   level_selection.json  { "PreviousScene": "PlayerSelection", "NextScene": "GamePlay",
//                           "Locked": true, "PlayableLevels": 6,
//                           "Levels": ["Ember Ridge", ...],   one button per entry, in order
//                           "Title": "..." }
//   music.json            { "Clip": "music_loop", "Volume": 0.5,
//                           "musicOnSprite": "sound_on", "musicOffSprite": "sound_off" }
//
// Scene fields are `Scenes` names. Addresses must be http or https. Every member may be left
// out and keeps the default below; a file with a fault is refused as a whole with one error line
// "Content frontend/FILE: MEMBER: REASON" and the screen is built from the defaults.
#include <string>
#include <vector>

#include "platform/clips.h"
#include "session/scenes.h"

namespace game {

struct MainMenuContent {
  Scenes NextScene = Scenes::PlayerSelection;
  std::string MoreFunUrl = "https://play.google.com/store/apps/developer?id=Emberwild+Games";
  std::string PrivacyPolicyUrl = "https://emberwild.example.com/privacy";
  std::string Title = "EMBERWILD";
  std::string Tagline;
  std::vector<std::string> Help;
};

struct PlayerSelectionContent {
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::LevelSelection;
  bool add_coins_here_deafult = false;
  std::string Title = "CHOOSE YOUR HUNTER";
};

struct LevelSelectionContent {
  Scenes PreviousScene = Scenes::PlayerSelection;
  Scenes NextScene = Scenes::GamePlay;
  bool Locked = true;
  int PlayableLevels = 6;
  std::vector<std::string> Levels{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"};
  std::string Title = "SELECT LEVEL";
};

struct MusicContent {
  std::string Clip{platform::clips::kMusicLoop};
  float Volume = 0.5f;
  std::string musicOnSprite = "sound_on";
  std::string musicOffSprite = "sound_off";
};

MainMenuContent ReadMainMenuContent();
PlayerSelectionContent ReadPlayerSelectionContent();
LevelSelectionContent ReadLevelSelectionContent();
MusicContent ReadMusicContent();

}  // namespace game
