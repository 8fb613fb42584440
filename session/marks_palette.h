#pragma once
// The colours and shapes of the marks play draws: the objective beacons, the creatures' marks and
// the damage indicator. The colour-blind safe palette (the player's option) takes colours that
// stay apart for red-green and blue-yellow colour blindness (the Okabe-Ito set) and changes the
// shapes too, so no mark is told apart by its colour alone.
#include <string>

#include "engine/math.h"

namespace marks {

struct Style {
  engine::Color color;
  std::string sprite;           // "" for a plain bar
  float width = 1, height = 1;  // the mark's size in the HUD's units
};

// The direction of a hit: a red bar on the circle, or a yellow star.
Style DamageIndicator(bool colour_safe);
// The finish points' ring and beam: the level's gold, or sky blue with a diamond over the beam.
engine::Color Beacon(bool colour_safe);
// A creature's mark over its head: a red dot, or a vermilion cross.
Style Creature(bool colour_safe);

}  // namespace marks
