#pragma once
// The planner: the cheapest chain of actions whose preconditions and effects lead from a world
// state to one that meets a goal. Cost is the sum of the actions' costs; among equal costs the
// higher sum of priorities wins, then the earlier actions in the list. Pure: it runs no hooks.
#include <functional>
#include <optional>
#include <vector>

#include "kits/survival/brain/brain_action.h"
#include "kits/survival/brain/state_table.h"

namespace survival {

struct PlanOptions {
  int maxLength = 8;      // actions in a chain
  int maxExpanded = 512;  // states looked at before giving up
  // A chain may not start with an action this refuses.
  std::function<bool(const BrainAction&)> firstStepAllowed;
};

// The chain (empty when `start` already meets `goal`), or nothing when no chain within the
// limits reaches it.
std::optional<std::vector<BrainAction*>> PlanChain(const StateTable& start, const StateTable& goal,
                                                   const std::vector<BrainAction*>& actions,
                                                   const PlanOptions& options = {});

}  // namespace survival
