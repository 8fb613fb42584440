#pragma once
// One thing a creature can do, as the planner sees it (preconditions, effects, cost) and as the
// brain runs it (the hooks). An action is a data asset: each brain works on its own copy, made
// with Clone when the brain starts, so fields that change while it runs belong to one creature.
//
// The brain calls the hooks thus:
//   OnStart        once per copy, when the brain starts
//   CanActivate    by the planner for the first action of a candidate plan, and again right
//                  before the action starts; false drops the plan
//   Activate       once, when the action starts running
//   StillValid     every frame while it runs; false stops it and drops the plan
//   OnUpdate       every frame while it runs and is still valid, then IsDone
//   OnCompletion   when IsDone says so; a single action writes its effects into the world state
//   OnDeactivation whenever a running action stops (done, no longer valid, or interrupted)
//   ResetValues    the action's own set-up of its per-run fields
#include <memory>
#include <string>

#include "kits/survival/brain/state_table.h"

namespace survival {

class CreatureBrain;

enum class RepeatType : int { Single = 0, Repetitive = 1 };

class BrainAction {
 public:
  BrainAction() = default;
  BrainAction(const BrainAction&) = default;
  BrainAction& operator=(const BrainAction&) = default;
  virtual ~BrainAction() = default;

  // Virtual operations, in slot order.
  virtual void OnStart(CreatureBrain& brain);
  virtual void OnUpdate(CreatureBrain& brain);
  // For RepeatType::Single, writes the effects into the brain's world state. A repetitive
  // action leaves the world as it was, so the same plan comes round again.
  virtual void OnCompletion(CreatureBrain& brain);
  virtual bool CanActivate(CreatureBrain& brain);
  virtual bool StillValid(CreatureBrain& brain);
  virtual void Activate(CreatureBrain& brain);
  virtual void OnDeactivation(CreatureBrain& brain);
  virtual bool IsDone(CreatureBrain& brain);
  virtual void ResetValues();

  // A copy for one creature.
  virtual std::unique_ptr<BrainAction> Clone() const = 0;

  std::string name;
  // Among chains of equal cost the planner prefers the one whose actions' priorities sum
  // higher.
  int priority = 0;
  // What the action adds to a chain's cost; the planner picks the cheapest chain.
  float cost = 1;
  // A running interruptible action gives way when a goal of higher priority can be planned.
  bool interruptible = true;
  RepeatType repeatType = RepeatType::Single;
  StateTable preconditions;
  StateTable effects;

  bool isRunning() const { return running_; }

 private:
  friend class CreatureBrain;
  bool running_ = false;
};

// Derive from BrainActionOf<YourAction> to get Clone for free (YourAction must be copyable).
template <class T>
class BrainActionOf : public BrainAction {
 public:
  std::unique_ptr<BrainAction> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace survival
