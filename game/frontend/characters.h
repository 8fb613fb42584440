#pragma once
// The roster of playable characters, read from content/characters.json. The character
// selection shows and sells them; the mission reads the same file for the character it spawns
// (CurrentPlayer is the roster index + 1).
//
//   {
//     "Players": [
//       {
//         "Name": "Ash",                     text shown on the selection screen
//         "Info": "A ranger of the ridges.", one line of description
//         "Speed": 70, "Handling": 60,       attribute bars, 0 .. 100
//         "Acceleration": 55, "Acceleration1": 65,
//         "Locked": false,                   true: must be bought before it can be played
//         "LevelRequired": 1,                carried; no unlock rule reads it
//         "price": 0,                        coins
//         "BodyColor": [r, g, b, a],         the model's main colour, 0 .. 1
//         "AccentColor": [r, g, b, a],       scarf, pack and trim
//         "Kind": "Survivor"                 "Hunter" (default): the first-person kit's player,
//                                            whose death loses the level; "Survivor": the
//                                            survival player (items, crafting, building), who
//                                            comes back after dying
//       }, ...
//     ]
//   }
//
// Every member of a character may be left out and keeps the default below; an unknown member or
// a wrong type refuses the whole file with one error line "Content characters.json: ...", and
// the built-in roster of three characters is used instead (the third is the survivor).
#include <string>
#include <vector>

#include "engine/math.h"

namespace game {

inline constexpr const char* kCharactersFile = "characters.json";

enum class CharacterKind { Hunter, Survivor };
const std::vector<std::string>& CharacterKindNames();

struct CharacterContent {
  std::string Name;
  std::string Info;
  int Speed = 50;
  int Handling = 50;
  int Acceleration = 50;
  int Acceleration1 = 50;
  bool Locked = false;
  int LevelRequired = 1;
  int price = 0;
  engine::Color BodyColor{0.55f, 0.45f, 0.35f, 1};
  engine::Color AccentColor{0.9f, 0.45f, 0.15f, 1};
  CharacterKind Kind = CharacterKind::Hunter;
};

// The roster the game falls back to when the file is missing or refused.
std::vector<CharacterContent> DefaultCharacters();
// The roster from the content folder, or DefaultCharacters() after an error line.
std::vector<CharacterContent> ReadCharacters();

}  // namespace game
