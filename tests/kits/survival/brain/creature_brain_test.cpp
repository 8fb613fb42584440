// The brain: which goal it takes up, the order it calls an action's hooks in, and when it plans
// again.
#include "kits/survival/brain/creature_brain.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

using survival::BrainGoal;
using survival::CreatureBrain;
using survival::RepeatType;

// Behaviour of the probes of one name, shared by every copy; and the calls they saw.
struct Script {
  struct Control {
    bool can = true;
    bool valid = true;
    int frames = 1;  // OnUpdate calls before IsDone says yes
  };
  std::map<std::string, Control> control;
  std::vector<std::string> calls;
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

struct Probe : survival::BrainActionOf<Probe> {
  std::shared_ptr<Script> script;
  int updates = 0;
  void Log(const char* hook) { script->calls.push_back(name + ":" + hook); }
  Script::Control& C() { return script->control[name]; }
  void OnStart(CreatureBrain&) override { Log("OnStart"); }
  void OnUpdate(CreatureBrain&) override {
    Log("OnUpdate");
    ++updates;
  }
  void OnCompletion(CreatureBrain& b) override {
    Log("OnCompletion");
    BrainAction::OnCompletion(b);
  }
  bool CanActivate(CreatureBrain&) override {
    Log("CanActivate");
    return C().can;
  }
  bool StillValid(CreatureBrain&) override {
    Log("StillValid");
    return C().valid;
  }
  void Activate(CreatureBrain&) override {
    Log("Activate");
    updates = 0;
  }
  void OnDeactivation(CreatureBrain&) override { Log("OnDeactivation"); }
  bool IsDone(CreatureBrain&) override {
    Log("IsDone");
    return updates >= C().frames;
  }
};

class BrainTest : public ::testing::Test {
 protected:
  BrainTest() {
    eng.RegisterScene("Brain", [](engine::Scene&) {});
    eng.StartScene("Brain");
    brain = &eng.CreateObject("Creature").AddComponent<CreatureBrain>();
  }
  Probe& Action(const std::string& name, std::vector<std::string> pre, std::vector<std::string> eff,
                bool interruptible = true, RepeatType repeat = RepeatType::Single) {
    auto a = std::make_shared<Probe>();
    a->name = name;
    a->script = script;
    a->interruptible = interruptible;
    a->repeatType = repeat;
    for (auto& p : pre) a->preconditions.Set(p, true);
    for (auto& e : eff) a->effects.Set(e, true);
    brain->m_Actions.push_back(a);
    return *a;
  }
  void Goal(const std::string& name, int priority, const std::string& desired,
            std::vector<std::string> conditions = {}) {
    auto g = std::make_shared<BrainGoal>();
    g->name = name;
    g->priority = priority;
    g->desiredState.Set(desired, true);
    for (auto& c : conditions) g->conditions.Set(c, true);
    brain->m_Goals.push_back(g);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(1.f / 60);
  }
  std::vector<std::string> Calls() {
    auto out = script->calls;
    script->calls.clear();
    return out;
  }

  engine::Engine eng;
  CreatureBrain* brain = nullptr;
  std::shared_ptr<Script> script = std::make_shared<Script>();
};

using List = std::vector<std::string>;

TEST_F(BrainTest, TheChainRunsInHookOrderAndEachStopPlansAgain) {
  Action("Chase", {"Player in sight"}, {"Can Attack Player"}, /*interruptible=*/false);
  Action("Attack", {"Can Attack Player"}, {"Player hurt"});
  script->control["Chase"].frames = 2;
  Goal("Kill", 1, "Player hurt");
  brain->SetState("Player in sight", true);

  Frame();
  EXPECT_EQ(Calls(),
            (List{"Chase:OnStart", "Attack:OnStart", "Chase:CanActivate", "Chase:CanActivate",
                  "Chase:Activate", "Chase:StillValid", "Chase:OnUpdate", "Chase:IsDone"}));
  EXPECT_EQ(brain->CurrentGoal()->name, "Kill");
  ASSERT_EQ(brain->Plan().size(), 2u);
  Frame();
  EXPECT_EQ(Calls(), (List{"Chase:StillValid", "Chase:OnUpdate", "Chase:IsDone",
                           "Chase:OnCompletion", "Chase:OnDeactivation"}));
  EXPECT_TRUE(brain->WorldState().GetBool("Can Attack Player"));
  EXPECT_EQ(brain->CurrentAction(), nullptr);
  Frame();
  EXPECT_EQ(Calls(), (List{"Attack:CanActivate", "Attack:CanActivate", "Attack:Activate",
                           "Attack:StillValid", "Attack:OnUpdate", "Attack:IsDone",
                           "Attack:OnCompletion", "Attack:OnDeactivation"}));
  Frame(40);
  EXPECT_TRUE(Calls().empty()) << "the goal is met: nothing more to do";
}

TEST_F(BrainTest, AnActionThatIsNoLongerValidStopsAndTheBrainPlansAgain) {
  Action("Chase", {"Player in sight"}, {"Can Attack Player"});
  script->control["Chase"].frames = 100;
  Goal("Hunt", 1, "Can Attack Player");
  brain->SetState("Player in sight", true);
  Frame(3);
  script->control["Chase"].valid = false;
  Calls();
  Frame();
  EXPECT_EQ(Calls(), (List{"Chase:StillValid", "Chase:OnDeactivation"}));
  EXPECT_TRUE(brain->Plan().empty());
  script->control["Chase"].valid = true;
  Frame();
  EXPECT_EQ(script->Count("Chase:Activate"), 1) << "planned again at once";

  // A refusal right before the start drops the plan too, and the next frame tries again.
  brain->Replan();
  script->control["Chase"].can = false;
  Calls();
  Frame(2);
  EXPECT_EQ(script->Count("Chase:Activate"), 0);
  EXPECT_EQ(brain->CurrentAction(), nullptr);
}

TEST_F(BrainTest, UnreachableGoalsGiveWayToReachableOnes) {
  Action("Graze", {}, {"Fed"});
  script->control["Graze"].frames = 1000;
  Goal("Fly", 9, "Flown");  // no action flies
  Goal("Eat", 1, "Fed");
  Frame();
  ASSERT_NE(brain->CurrentGoal(), nullptr);
  EXPECT_EQ(brain->CurrentGoal()->name, "Eat");
  EXPECT_EQ(script->Count("Graze:Activate"), 1);
}

TEST_F(BrainTest, NothingReachablePlansAgainWhenAFactChanges) {
  Action("Chase", {"Player in sight"}, {"Can Attack Player"});
  Goal("Hunt", 1, "Can Attack Player");
  Frame(5);
  EXPECT_EQ(script->Count("Chase:Activate"), 0);
  EXPECT_EQ(brain->CurrentGoal(), nullptr);
  brain->SetState("Player in sight", true);
  Frame();
  EXPECT_EQ(script->Count("Chase:Activate"), 1);
}

TEST_F(BrainTest, OnlyInterruptibleActionsGiveWayToAGoalOfHigherPriority) {
  for (bool interruptible : {true, false}) {
    SCOPED_TRACE(interruptible ? "interruptible" : "not interruptible");
    script = std::make_shared<Script>();
    brain = &eng.CreateObject("Creature").AddComponent<CreatureBrain>();
    Action("Graze", {}, {"Fed"}, interruptible);
    Action("Chase", {"Player in sight"}, {"Caught"});
    script->control["Graze"].frames = 30;
    script->control["Chase"].frames = 1000;
    Goal("Eat", 1, "Fed");
    Goal("Hunt", 5, "Caught", {"Player in sight"});
    Frame(5);
    ASSERT_EQ(brain->CurrentAction()->name, "Graze");
    brain->SetState("Player in sight", true);
    Frame();
    if (interruptible) {
      EXPECT_EQ(script->Count("Graze:OnDeactivation"), 1);
      EXPECT_EQ(script->Count("Graze:OnCompletion"), 0);
      EXPECT_EQ(brain->CurrentAction()->name, "Chase");
      EXPECT_FALSE(brain->WorldState().GetBool("Fed"));
    } else {
      EXPECT_EQ(brain->CurrentAction()->name, "Graze");
      Frame(30);
      EXPECT_EQ(script->Count("Graze:OnCompletion"), 1);
      EXPECT_EQ(brain->CurrentAction()->name, "Chase");
    }
    eng.Destroy(brain->gameObject());
    Frame();
  }
}

TEST_F(BrainTest, SingleActionsChangeTheWorldAndRepetitiveOnesComeRoundAgain) {
  for (RepeatType repeat : {RepeatType::Single, RepeatType::Repetitive}) {
    SCOPED_TRACE(repeat == RepeatType::Single ? "single" : "repetitive");
    script = std::make_shared<Script>();
    brain = &eng.CreateObject("Creature").AddComponent<CreatureBrain>();
    Action("Wander", {}, {"Wandered"}, true, repeat);
    Goal("Roam", 1, "Wandered");
    Frame(12);
    if (repeat == RepeatType::Single) {
      EXPECT_EQ(script->Count("Wander:Activate"), 1);
      EXPECT_TRUE(brain->WorldState().GetBool("Wandered"));
    } else {
      EXPECT_GE(script->Count("Wander:Activate"), 5) << "once every other frame or so";
      EXPECT_FALSE(brain->WorldState().Has("Wandered"));
    }
    eng.Destroy(brain->gameObject());
    Frame();
  }
}

TEST_F(BrainTest, EachBrainWorksOnItsOwnCopiesOfTheActions) {
  Probe& asset = Action("Chase", {"Player in sight"}, {"Can Attack Player"});
  script->control["Chase"].frames = 100;
  Goal("Hunt", 1, "Can Attack Player");
  CreatureBrain& other = eng.CreateObject("Other").AddComponent<CreatureBrain>();
  other.m_Actions = brain->m_Actions;
  other.m_Goals = brain->m_Goals;
  brain->SetState("Player in sight", true);
  Frame(4);
  ASSERT_EQ(brain->Actions().size(), 1u);
  EXPECT_NE(brain->Actions()[0].get(), &asset);
  EXPECT_EQ(static_cast<Probe*>(brain->Actions()[0].get())->updates, 4);
  EXPECT_EQ(static_cast<Probe*>(other.Actions()[0].get())->updates, 0) << "its player is unseen";
  EXPECT_EQ(asset.updates, 0);
}

}  // namespace
