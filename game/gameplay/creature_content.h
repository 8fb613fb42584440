#pragma once
// The kinds of creature, from content:
//   creatures/kinds/<kind>.json      what a kind is (the file of Cannibal is cannibal.json)
//   creatures/bodies/<Body>.json     the body it names (engine/animated_body.h)
//   creatures/animation/<name>.json  the controller that body names
//
//   {"Body": "cannibal", "Health": 100,
//    "WalkSpeed": 1.6, "RunSpeed": 4.2, "Acceleration": 12, "StoppingDistance": 1.7,
//    "Radius": 0.4, "Height": 1.8,
//    "SightRange": 28, "SightAngle": 140, "HearingRange": 40, "LoseRange": 40, "ForgetTime": 10,
//    "AttackDamage": 9, "AttackReach": 2.2, "AttackHitDelay": 0.35, "AttackDuration": 0.9,
//    "LeapRange": 0, "LeapSpeed": 10, "LeapHeight": 1.2,
//    "WanderRadius": 12, "ScentChance": 0.4, "ScentRadius": 10, "RestTime": [2, 6],
//    "IdleTime": [1.5, 4], "FleeHealthShare": 0, "FleeDistance": 14,
//    "ScreamInterval": [0.7, 1.2], "DeathSeconds": 1.2, "RemoveBodyDelay": 4,
//    "Sounds": {"InitialScream": ["cannibal_howl"], "Scream": [...], "Attack": [...],
//               "Leap": [...], "Hurt": [...], "Death": [...], "Volume": [0.8, 1]}}
//
// Every member may be left out (the defaults of CreatureDescription). A faulty kind file is
// refused with one error line and the kind keeps its defaults; a body or controller that cannot
// be read leaves the kind a plain capsule without animation, so a level never lacks its
// creatures.
#include <array>
#include <memory>

#include "creatures/creature_description.h"
#include "game/gameplay/level_content.h"

namespace game {

using CreatureKinds = std::array<std::shared_ptr<const CreatureDescription>, kCreatureKindCount>;

// "creatures/kinds/cannibal.json" for Cannibal.
std::string CreatureKindFileName(CreatureKind kind);
std::shared_ptr<const CreatureDescription> LoadCreatureKind(CreatureKind kind);
CreatureKinds LoadCreatureKinds();

}  // namespace game
