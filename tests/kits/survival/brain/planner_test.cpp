// The planner on small tables of actions.
#include "kits/survival/brain/goal_planner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using survival::BrainAction;
using survival::StateTable;

struct Step : survival::BrainActionOf<Step> {};

std::unique_ptr<Step> Make(const std::string& name, std::vector<std::string> pre,
                           std::vector<std::string> eff, float cost = 1, int priority = 0) {
  auto a = std::make_unique<Step>();
  a->name = name;
  for (auto& p : pre) a->preconditions.Set(p, true);
  for (auto& e : eff) a->effects.Set(e, true);
  a->cost = cost;
  a->priority = priority;
  return a;
}

std::string Names(const std::vector<BrainAction*>& chain) {
  std::string out;
  for (auto* a : chain) out += (out.empty() ? "" : ",") + a->name;
  return out;
}

StateTable Facts(std::vector<std::string> trues) {
  StateTable t;
  for (auto& k : trues) t.Set(k, true);
  return t;
}

TEST(Planner, FindsTheCheapestChainOrSaysThereIsNone) {
  // Two ways to a kill: chase then attack (1 + 1), or a long throw (3). Resting leads nowhere.
  std::vector<std::unique_ptr<Step>> owned;
  owned.push_back(Make("Chase", {"Player in sight"}, {"Can Attack Player"}));
  owned.push_back(Make("Attack", {"Can Attack Player"}, {"Player hurt"}));
  owned.push_back(Make("Throw", {"Player in sight"}, {"Player hurt"}, 3));
  owned.push_back(Make("Rest", {}, {"Rested"}));
  owned.push_back(Make("Howl", {"Player in sight"}, {"Can Attack Player"}, 1, 5));
  std::vector<BrainAction*> actions;
  for (auto& a : owned) actions.push_back(a.get());

  struct Case {
    const char* what;
    StateTable start;
    StateTable goal;
    std::string chain;  // "-" for no plan
  };
  const Case cases[] = {
      {"cheapest of two ways, the higher priority on a tie", Facts({"Player in sight"}),
       Facts({"Player hurt"}), "Howl,Attack"},
      {"already able to attack", Facts({"Can Attack Player"}), Facts({"Player hurt"}), "Attack"},
      {"goal already met", Facts({"Player hurt"}), Facts({"Player hurt"}), ""},
      {"unreachable: nothing starts a chase", Facts({}), Facts({"Player hurt"}), "-"},
      {"unreachable: no action yields it", Facts({"Player in sight"}), Facts({"Fed"}), "-"},
      {"a goal of a false fact is met by its absence", Facts({}),
       [] {
         StateTable t;
         t.Set("Fed", false);
         return t;
       }(),
       ""},
  };
  for (const Case& c : cases) {
    const auto chain = survival::PlanChain(c.start, c.goal, actions);
    EXPECT_EQ(chain ? Names(*chain) : "-", c.chain) << c.what;
  }

  // A first step the brain refuses is planned around; the length limit is kept.
  survival::PlanOptions no_howl;
  no_howl.firstStepAllowed = [](const BrainAction& a) { return a.name != "Howl"; };
  auto chain =
      survival::PlanChain(Facts({"Player in sight"}), Facts({"Player hurt"}), actions, no_howl);
  ASSERT_TRUE(chain);
  EXPECT_EQ(Names(*chain), "Chase,Attack");
  survival::PlanOptions short_plans;
  short_plans.maxLength = 1;
  chain =
      survival::PlanChain(Facts({"Player in sight"}), Facts({"Player hurt"}), actions, short_plans);
  ASSERT_TRUE(chain);
  EXPECT_EQ(Names(*chain), "Throw") << "only one step allowed";
}

}  // namespace
