#include "kits/survival/brain/goal_planner.h"

#include <algorithm>
#include <queue>

namespace survival {

namespace {

struct Node {
  StateTable state;
  std::vector<int> chain;  // indices into the action list
  float cost = 0;
  int priority = 0;
  uint64_t order = 0;  // insertion, for a stable tie-break
};

struct Cheaper {
  bool operator()(const Node* a, const Node* b) const {
    // priority_queue puts the "largest" on top: invert.
    if (a->cost != b->cost) return a->cost > b->cost;
    if (a->priority != b->priority) return a->priority < b->priority;
    if (a->chain != b->chain) return a->chain > b->chain;
    return a->order > b->order;
  }
};

}  // namespace

std::optional<std::vector<BrainAction*>> PlanChain(const StateTable& start, const StateTable& goal,
                                                   const std::vector<BrainAction*>& actions,
                                                   const PlanOptions& options) {
  if (start.Satisfies(goal)) return std::vector<BrainAction*>{};
  std::vector<std::unique_ptr<Node>> nodes;
  std::priority_queue<Node*, std::vector<Node*>, Cheaper> open;
  std::vector<StateTable> closed;
  uint64_t order = 0;
  nodes.push_back(std::make_unique<Node>(Node{start, {}, 0, 0, order++}));
  open.push(nodes.back().get());
  int expanded = 0;
  while (!open.empty() && expanded < options.maxExpanded) {
    Node* n = open.top();
    open.pop();
    if (n->state.Satisfies(goal)) {
      std::vector<BrainAction*> out;
      for (int i : n->chain) out.push_back(actions[static_cast<size_t>(i)]);
      return out;
    }
    // The first time a state leaves the queue it was reached most cheaply.
    if (std::find(closed.begin(), closed.end(), n->state) != closed.end()) continue;
    closed.push_back(n->state);
    ++expanded;
    if (static_cast<int>(n->chain.size()) >= options.maxLength) continue;
    for (size_t i = 0; i < actions.size(); ++i) {
      const BrainAction& a = *actions[i];
      if (!n->state.Satisfies(a.preconditions)) continue;
      if (n->chain.empty() && options.firstStepAllowed && !options.firstStepAllowed(a)) continue;
      StateTable next = n->state;
      next.Apply(a.effects);
      if (next == n->state) continue;  // changes nothing: never on a cheapest chain
      auto child = std::make_unique<Node>();
      child->state = std::move(next);
      child->chain = n->chain;
      child->chain.push_back(static_cast<int>(i));
      child->cost = n->cost + std::max(a.cost, 0.f);
      child->priority = n->priority + a.priority;
      child->order = order++;
      open.push(child.get());
      nodes.push_back(std::move(child));
    }
  }
  return std::nullopt;
}

}  // namespace survival
