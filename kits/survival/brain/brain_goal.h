#pragma once
// What a creature wants: a state of the world (desiredState) and how much it matters
// (priority). The brain pursues the goal of highest priority that is valid now, not yet met and
// reachable by some chain of its actions.
#include <memory>
#include <string>

#include "kits/survival/brain/state_table.h"

namespace survival {

class CreatureBrain;

class BrainGoal {
 public:
  virtual ~BrainGoal() = default;
  // Valid while the world state satisfies `conditions`; override for more.
  virtual bool IsValid(const CreatureBrain& brain) const;

  std::string name;
  int priority = 0;
  StateTable desiredState;
  StateTable conditions;
};

}  // namespace survival
