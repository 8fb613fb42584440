#pragma once
// A tree or a rock: a tool that gathers its kind takes resources from it hit by hit until it is
// spent; then it is switched off.
#include <string>

#include "engine/component.h"

namespace survival_kit {

class Gatherable : public engine::Component {
 public:
  std::string resourceKind = "Wood";  // what a tool must gather ("Wood", "Stone")
  std::string itemName = "Wood";      // what each hit gives
  int hits = 5;                       // hits left

  // One hit by a tool that gathers `amount`; returns how many items the hit gives (0 when spent).
  int Hit(int amount);
};

}  // namespace survival_kit
