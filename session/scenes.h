#pragma once
// The five scenes of the game. A scene is always loaded by its enumerator's name.
#include <string_view>

enum class Scenes : int {
  SplashScreen = 0,
  MainMenu = 1,
  LevelSelection = 2,
  PlayerSelection = 3,
  GamePlay = 4,
};

// The enumerator's name ("GamePlay"); empty for a value outside the enumeration.
std::string_view ToString(Scenes scene);

// Plain load of the scene named after `scene` (it switches at the end of the frame). A value
// outside the enumeration logs an error and loads nothing.
void LoadScene(Scenes scene);
