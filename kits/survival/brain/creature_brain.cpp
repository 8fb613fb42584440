#include "kits/survival/brain/creature_brain.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/goal_planner.h"

namespace survival {

bool BrainGoal::IsValid(const CreatureBrain& brain) const {
  return brain.WorldState().Satisfies(conditions);
}

void CreatureBrain::OnStart() {
  actions_.clear();
  action_list_.clear();
  for (const auto& asset : m_Actions) {
    if (!asset) continue;
    actions_.push_back(asset->Clone());
    action_list_.push_back(actions_.back().get());
  }
  for (auto& a : actions_) a->OnStart(*this);
  plan_now_ = true;
}

void CreatureBrain::OnDisable() {
  StopRunning();
  DropPlan();
  plan_now_ = true;
}

void CreatureBrain::SetState(const std::string& key, StateValue value) {
  const StateValue* old = world_.Find(key);
  if (old && *old == value) return;
  world_.Set(key, std::move(value));
  ++state_version_;
}

void CreatureBrain::ApplyState(const StateTable& facts) {
  for (const auto& [key, value] : facts) SetState(key, value);
}

CreatureSettings* CreatureBrain::Settings() {
  if (!settings_) settings_ = gameObject().GetComponent<CreatureSettings>();
  return settings_.get();
}

void CreatureBrain::Replan() {
  StopRunning();
  DropPlan();
  plan_now_ = true;
}

void CreatureBrain::StopRunning() {
  BrainAction* a = running_;
  if (!a) return;
  running_ = nullptr;
  a->running_ = false;
  a->OnDeactivation(*this);
}

void CreatureBrain::DropPlan() {
  plan_.clear();
  goal_ = nullptr;
}

bool CreatureBrain::Choose(int above, Choice* out) {
  std::vector<const BrainGoal*> goals;
  for (const auto& g : m_Goals)
    if (g && g->priority > above) goals.push_back(g.get());
  std::stable_sort(goals.begin(), goals.end(), [](const BrainGoal* a, const BrainGoal* b) {
    return a->priority > b->priority;
  });
  for (const BrainGoal* g : goals) {
    if (!g->IsValid(*this) || world_.Satisfies(g->desiredState)) continue;
    // A candidate whose first action refuses is set aside for the next cheapest one.
    std::vector<const BrainAction*> refused;
    PlanOptions options;
    options.firstStepAllowed = [&](const BrainAction& a) {
      return std::find(refused.begin(), refused.end(), &a) == refused.end();
    };
    for (size_t attempt = 0; attempt <= action_list_.size(); ++attempt) {
      auto chain = PlanChain(world_, g->desiredState, action_list_, options);
      if (!chain || chain->empty()) break;
      if (!chain->front()->CanActivate(*this)) {
        refused.push_back(chain->front());
        continue;
      }
      out->goal = g;
      out->chain = std::move(*chain);
      return true;
    }
  }
  return false;
}

void CreatureBrain::OnUpdate() {
  const double now = engine().time().time;

  // A goal that matters more may take over from an action that allows it.
  if (running_ && running_->interruptible && goal_ &&
      (state_version_ != weighed_version_ || now >= next_goal_check_)) {
    weighed_version_ = state_version_;
    next_goal_check_ = now + m_GoalCheckInterval;
    Choice better;
    if (Choose(goal_->priority, &better)) {
      StopRunning();
      plan_.assign(better.chain.begin(), better.chain.end());
      goal_ = better.goal;
    }
  }

  if (!running_ && plan_.empty() &&
      (plan_now_ || state_version_ != planned_version_ || now >= next_plan_)) {
    plan_now_ = false;
    planned_version_ = state_version_;
    next_plan_ = now + m_ReplanInterval;
    Choice choice;
    if (Choose(std::numeric_limits<int>::min(), &choice)) {
      plan_.assign(choice.chain.begin(), choice.chain.end());
      goal_ = choice.goal;
    }
  }

  if (!running_ && !plan_.empty()) {
    BrainAction* a = plan_.front();
    if (!a->CanActivate(*this)) {
      DropPlan();
      plan_now_ = true;
      return;
    }
    running_ = a;
    a->running_ = true;
    a->Activate(*this);
  }

  if (BrainAction* a = running_) {
    if (!a->StillValid(*this)) {
      StopRunning();
      DropPlan();
      plan_now_ = true;
      return;
    }
    a->OnUpdate(*this);
    if (running_ != a) return;  // the step itself asked for a new plan
    if (a->IsDone(*this)) {
      a->OnCompletion(*this);
      StopRunning();
      DropPlan();
      plan_now_ = true;
    }
  }
}

}  // namespace survival
