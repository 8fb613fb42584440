#pragma once
// A creature's goal-oriented brain. It holds the creature's facts about the world, picks the
// goal of highest priority that it can reach, plans the cheapest chain of its actions to it and
// runs the chain's first action with the hooks of BrainAction. When that action stops (done or
// no longer valid) the rest of the chain is dropped and the brain plans again from the world as
// it now is, on the next frame.
//
// Goals are weighed again while an interruptible action runs: a reachable goal of higher
// priority than the one pursued stops it (its deactivation step runs) and takes over. A brain
// that found nothing to do tries again when its facts change, or every m_ReplanInterval.
#include <deque>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "kits/survival/brain/brain_action.h"
#include "kits/survival/brain/brain_goal.h"
#include "kits/survival/brain/state_table.h"

namespace survival {

class CreatureSettings;

class CreatureBrain : public engine::Component {
 public:
  // The assets; the brain copies each action when it starts.
  std::vector<std::shared_ptr<const BrainAction>> m_Actions;
  std::vector<std::shared_ptr<const BrainGoal>> m_Goals;
  float m_ReplanInterval = 0.5f;
  float m_GoalCheckInterval = 0.25f;

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  const StateTable& WorldState() const { return world_; }
  // Changing a fact makes a brain without a plan plan again at once.
  void SetState(const std::string& key, StateValue value);
  void ApplyState(const StateTable& facts);
  uint64_t stateVersion() const { return state_version_; }

  // The helpers on the creature (null when it has none).
  CreatureSettings* Settings();

  const BrainGoal* CurrentGoal() const { return goal_; }
  BrainAction* CurrentAction() const { return running_; }
  const std::deque<BrainAction*>& Plan() const { return plan_; }
  // This brain's copies, in the order of m_Actions (empty before it starts).
  const std::vector<std::unique_ptr<BrainAction>>& Actions() const { return actions_; }
  // Stops the running action and plans afresh on the next frame.
  void Replan();

 private:
  struct Choice {
    const BrainGoal* goal = nullptr;
    std::vector<BrainAction*> chain;
  };
  // The goal of highest priority above `above` that is valid, unmet and reachable.
  bool Choose(int above, Choice* out);
  void StopRunning();
  void DropPlan();

  StateTable world_;
  uint64_t state_version_ = 1;
  std::vector<std::unique_ptr<BrainAction>> actions_;
  std::vector<BrainAction*> action_list_;
  std::deque<BrainAction*> plan_;
  BrainAction* running_ = nullptr;
  const BrainGoal* goal_ = nullptr;
  bool plan_now_ = true;
  uint64_t planned_version_ = 0;
  double next_plan_ = 0;
  uint64_t weighed_version_ = 0;
  double next_goal_check_ = 0;
  engine::Ref<CreatureSettings> settings_;
};

}  // namespace survival
