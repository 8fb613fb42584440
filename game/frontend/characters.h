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
//         "WeaponLook": "camo"               the guns' named look (the renderer's looks)
//         "Kind": "Survivor"                 "Hunter" (default): the first-person kit's player,
//                                            whose death loses the level; "Survivor": the
//                                            survival player (items, crafting, building), who
//                                            comes back after dying
//       }, ...
//     ],
//     "Tuning": {                            what the bars do in play, the same for everyone:
//       "walkSpeed": {"Stat": "Speed", "At0": 3.6, "At100": 5.4},   a figure at 0 and at 100,
//       ...                                                          straight between
//     }
//   }
//
// The tuned figures (CharacterTuning) are plain numbers any character kit can apply: walk and
// sprint speed (m/s) from Speed, aim spread (a multiple of the weapon's) and the view's kick a
// shot (degrees) from Handling, the time to walking speed (s) from Acceleration, and how long a
// sprint lasts (s) from Acceleration1, the stamina bar. A member left out of "Tuning" keeps its
// built-in range.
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
  std::string WeaponLook;  // "" for the look of its place in the roster
  CharacterKind Kind = CharacterKind::Hunter;
};

// The four bars' names as content and the selection screen give them.
enum class Stat { Speed = 0, Handling = 1, Acceleration = 2, Acceleration1 = 3 };

// A figure that follows one bar: `at0` at 0, `at100` at 100, straight between.
struct TuningRange {
  Stat stat = Stat::Speed;
  float at0 = 0, at100 = 0;
  float At(const CharacterContent& c) const;
};

struct CharacterTuningTable {
  TuningRange walkSpeed{Stat::Speed, 3.6f, 5.4f};
  TuningRange sprintSpeed{Stat::Speed, 5.8f, 8.4f};
  TuningRange aimSpread{Stat::Handling, 1.6f, 0.5f};
  TuningRange recoilDegrees{Stat::Handling, 1.5f, 0.35f};
  TuningRange accelerationSeconds{Stat::Acceleration, 0.45f, 0.08f};
  TuningRange sprintSeconds{Stat::Acceleration1, 2.5f, 9.f};
};

// One character's figures in play.
struct CharacterTuning {
  float walkSpeed = 4.5f, sprintSpeed = 7.5f;  // m/s
  float aimSpread = 1.f;                       // times the weapon's own spread
  float recoilDegrees = 0.f;                   // the view's kick a shot
  float accelerationSeconds = 0.f;             // from standing to full speed
  float sprintSeconds = 0.f;                   // a full sprint before it tires; 0: no limit
};

int StatValue(const CharacterContent& c, Stat stat);
CharacterTuning TuneCharacter(const CharacterContent& c, const CharacterTuningTable& table);
// What each bar means in play, as the selection screen shows it beside the bar ("4.7 m/s").
std::string StatFigure(const CharacterTuning& tuning, Stat stat);
// The guns' look of roster entry `index`: its WeaponLook, or one of three by place.
std::string WeaponLookOf(const CharacterContent& c, size_t index);

// The roster the game falls back to when the file is missing or refused.
std::vector<CharacterContent> DefaultCharacters();
// The roster from the content folder, or DefaultCharacters() after an error line.
std::vector<CharacterContent> ReadCharacters();
// The file's "Tuning", or the built-in table after an error line (or when it has none).
CharacterTuningTable ReadCharacterTuning();

}  // namespace game
