// The lifecycle order and the frame order are the contract every component relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Scene;

std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

class Probe : public Component {
 public:
  std::string id = "p";
  void OnCreate() override { Trace(id + ".create"); }
  void OnEnable() override { Trace(id + ".enable"); }
  void OnDisable() override { Trace(id + ".disable"); }
  void OnStart() override { Trace(id + ".start"); }
  void OnUpdate() override { Trace(id + ".update"); }
  void OnLateUpdate() override { Trace(id + ".late"); }
  void OnInterface() override { Trace(id + ".gui"); }
  void OnDestroy() override { Trace(id + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  void Start(engine::SceneBuilder b) {
    eng.RegisterScene("S", std::move(b));
    eng.StartScene("S");
  }
  void Frame() { eng.Step(1.f / 60); }
  std::vector<std::string> trace;
  Engine eng;
};

TEST_F(LifecycleTest, SceneBuildWakesAfterFieldsAreSetThenStartsBeforeFirstFrame) {
  std::string seen_at_create;
  class Reader : public Component {
   public:
    std::string field;
    std::string* out = nullptr;
    void OnCreate() override { *out = field; }
  };
  Start([&](Scene& s) {
    auto& o = s.CreateObject("A");
    o.AddComponentWith<Probe>([](Probe& p) { p.id = "a"; });
    auto& r = o.AddComponent<Reader>();
    r.out = &seen_at_create;
    r.field = "configured";  // set after AddComponent, as a scene file would
    s.CreateObject("B").AddComponentWith<Probe>([](Probe& p) { p.id = "b"; });
  });
  EXPECT_EQ(seen_at_create, "configured");
  EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late",
                                             "b.late", "a.gui", "b.gui"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentNeverStarts) {
  GameObject* hidden = nullptr;
  Probe* off = nullptr;
  Start([&](Scene& s) {
    hidden = &s.CreateObject("Hidden");
    hidden->AddComponentWith<Probe>([](Probe& p) { p.id = "h"; });
    hidden->SetActive(false);
    off = &s.CreateObject("Off").AddComponentWith<Probe>([](Probe& p) { p.id = "o"; });
    off->SetEnabled(false);
  });
  // The disabled component is created (its object is active) but not enabled.
  EXPECT_EQ(trace, (std::vector<std::string>{"o.create"}));
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"o.create"}));
  trace.clear();
  hidden->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"h.create", "h.enable"}));
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"h.start", "h.update", "h.late", "h.gui"}));
  trace.clear();
  off->SetEnabled(true);
  off->SetEnabled(false);
  off->SetEnabled(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.enable", "o.disable", "o.enable"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndReactivationEnablesThemAgain) {
  GameObject* parent = nullptr;
  Start([&](Scene& s) {
    parent = &s.CreateObject("P");
    auto& child = s.CreateObject("C", parent);
    child.AddComponentWith<Probe>([](Probe& p) { p.id = "c"; });
  });
  Frame();
  trace.clear();
  parent->SetActive(false);
  Frame();
  parent->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.disable", "c.enable"}));
}

TEST_F(LifecycleTest, AWakingBranchIsActiveThroughoutBeforeAnyOfItWakes) {
  // What a parent's component sees of its children when the branch comes on in play (a menu
  // gathering its tabs), and a child it switches off while waking stays asleep.
  class Gatherer : public Component {
   public:
    std::vector<std::string> seen;
    void OnCreate() override {
      for (GameObject* c : gameObject().children()) {
        if (c->activeInHierarchy()) seen.push_back(c->name());
        if (c->name() == "Off") c->SetActive(false);
      }
    }
  };
  GameObject* root = nullptr;
  Gatherer* gatherer = nullptr;
  Start([&](Scene& s) {
    root = &s.CreateObject("Root");
    gatherer = &root->AddComponent<Gatherer>();
    for (const char* name : {"Tab", "Off", "Hidden"}) {
      GameObject& child = s.CreateObject(name, root);
      child.AddComponentWith<Probe>([&](Probe& p) { p.id = name; });
    }
    root->children().back()->SetActive(false);
    root->SetActive(false);
  });
  root->SetActive(true);
  EXPECT_EQ(gatherer->seen, (std::vector<std::string>{"Tab", "Off"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"Tab.create", "Tab.enable"}))
      << "the parent wakes first; the child it switched off does not wake";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* victim = nullptr;
  class Killer : public Component {
   public:
    GameObject* target = nullptr;
    void OnUpdate() override {
      if (target) {
        engine().Destroy(*target);
        Trace(target->IsDestroyed() ? "gone" : "still-there");
        target = nullptr;
      }
    }
  };
  engine::Ref<GameObject> ref;
  Start([&](Scene& s) {
    auto& k = s.CreateObject("K").AddComponent<Killer>();
    victim = &s.CreateObject("V");
    victim->AddComponentWith<Probe>([](Probe& p) { p.id = "v"; });
    k.target = victim;
  });
  ref = victim;
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"v.start", "still-there", "v.update", "v.late",
                                             "v.gui", "v.disable", "v.destroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(eng.FindIncludingInactive("V"), nullptr);
}

TEST_F(LifecycleTest, ARefReadsEmptyFromTheMomentItsTargetOrItsObjectIsDoomed) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* lone = nullptr;
  Start([&](Scene& s) {
    parent = &s.CreateObject("Parent");
    child = &s.CreateObject("Child", parent);
    child->AddComponent<Probe>();
    lone = &s.CreateObject("Lone");
    lone->AddComponent<Probe>();
  });
  Frame();
  engine::Ref<GameObject> parent_ref = parent, child_ref = child;
  engine::Ref<Probe> on_child = child->GetComponent<Probe>();
  engine::Ref<Probe> on_lone = lone->GetComponent<Probe>();
  eng.Destroy(*parent);
  eng.Destroy(*on_lone);
  // Destroyed at the end of the frame, but already gone for every lookup: the finds agree.
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(on_child);
  EXPECT_FALSE(on_lone);
  EXPECT_EQ(eng.Find("Child"), nullptr);
  EXPECT_NE(eng.Find("Lone"), nullptr);  // only its component goes
  Frame();
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(on_child);
  EXPECT_FALSE(on_lone);
  EXPECT_EQ(lone->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, AChildTakenFromADoomedParentBeforeTheEndOfTheFrameLivesOn) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* adopted = nullptr;
  Start([&](Scene& s) {
    parent = &s.CreateObject("Parent");
    child = &s.CreateObject("Child", parent);
    child->AddComponentWith<Probe>([](Probe& p) { p.id = "child"; });
    adopted = &s.CreateObject("Adopted");
  });
  Frame();
  engine::Ref<GameObject> child_ref = child;
  eng.Destroy(*parent);
  EXPECT_FALSE(child_ref);
  child->SetParent(nullptr);
  adopted->SetParent(parent);  // and one put under it goes with it
  EXPECT_TRUE(child_ref);
  EXPECT_EQ(eng.Find("Adopted"), nullptr);
  trace.clear();
  Frame();
  EXPECT_TRUE(child_ref);
  EXPECT_EQ(eng.Find("Child"), child);
  EXPECT_EQ(eng.FindIncludingInactive("Adopted"), nullptr);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "child.update"), trace.end());
}

TEST_F(LifecycleTest, WhatAnOnDestroyLeavesBehindIsCleanedUpWithItsScene) {
  // Leaves an effect behind, and adds to its own object on the way out.
  class Leaver : public Component {
   public:
    void OnDestroy() override {
      Trace("leaver.destroy");
      gameObject().AddComponentWith<Probe>([](Probe& p) { p.id = "late"; });
      engine().CreateObject("Part", &gameObject()).AddComponent<Probe>();
      engine().CreateObject("Effect").AddComponentWith<Probe>([](Probe& p) { p.id = "fx"; });
    }
  };
  GameObject* dying = nullptr;
  eng.RegisterScene("Other", [](Scene& s) { s.CreateObject("Leaver").AddComponent<Leaver>(); });
  Start([&](Scene& s) {
    dying = &s.CreateObject("Dying");
    dying->AddComponent<Leaver>();
  });
  Frame();
  eng.Destroy(*dying);
  trace.clear();
  Frame();
  // What was added to the dying object goes with it; the effect stays in the scene.
  EXPECT_EQ(eng.FindIncludingInactive("Part"), nullptr);
  EXPECT_EQ(eng.FindIncludingInactive("Dying"), nullptr);
  ASSERT_NE(eng.FindIncludingInactive("Effect"), nullptr);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.destroy"), 1);
  Frame();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "fx.start"), trace.end());
  eng.LoadScene("Other");
  trace.clear();
  Frame();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "fx.destroy"), 1);
  // An unload also destroys what the OnDestroy calls of the unload create.
  eng.RegisterScene("Empty", [](Scene&) {});
  eng.LoadScene("Empty");
  trace.clear();
  Frame();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "leaver.destroy"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "fx.destroy"), 1);
  EXPECT_EQ(eng.activeScene().name(), "Empty");
  EXPECT_EQ(eng.FindIncludingInactive("Effect"), nullptr);
  Frame();
}

TEST_F(LifecycleTest, InstantiateRunsCreatedAndEnabledAtOnce) {
  Start([](Scene&) {});
  engine::Prefab prefab = [](Scene& s) -> GameObject& {
    auto& root = s.CreateObject("Spawned");
    root.AddComponentWith<Probe>([](Probe& p) { p.id = "s"; });
    return root;
  };
  GameObject& g = eng.activeScene().Instantiate(prefab, {1, 2, 3}, engine::FromEuler(0, 90));
  EXPECT_EQ(trace, (std::vector<std::string>{"s.create", "s.enable"}));
  EXPECT_FLOAT_EQ(g.transform().position().y, 2);
}

TEST_F(LifecycleTest, FindSearchesActiveObjectsInCreationOrder) {
  Start([](Scene& s) {
    s.CreateObject("X").tag = "T";
    auto& hidden = s.CreateObject("Y");
    hidden.tag = "T";
    hidden.SetActive(false);
    s.CreateObject("Z").tag = "T";
    s.CreateObject("X").AddComponent<Probe>();
  });
  ASSERT_NE(eng.FindWithTag("T"), nullptr);
  EXPECT_EQ(eng.FindWithTag("T")->name(), "X");
  EXPECT_EQ(eng.FindAllWithTag("T").size(), 2u);
  EXPECT_EQ(eng.Find("Y"), nullptr);
  EXPECT_NE(eng.FindIncludingInactive("Y"), nullptr);
  ASSERT_NE(eng.FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(eng.FindObjectOfType<Probe>()->gameObject().name(), "X");
}

// One frame visits every phase in the stated order: input, first-active, per-frame, timed calls
// and routines, late, physics triggers, interface, render, deferred destroys, scene switch.
TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
  class Driver : public Component, public engine::RenderBackend {
   public:
    GameObject* victim = nullptr;
    GameObject* walker = nullptr;
    bool armed = false;
    void OnStart() override {
      // Due in the next frame, like the routine's wait.
      Invoke([] { Trace("timer"); }, 0.5f / 60);
      StartRoutine(Resume());
    }
    engine::Routine Resume() {
      co_await engine::NextFrame{};
      Trace("routine");
    }
    void OnUpdate() override {
      if (!armed) return;
      Trace("update");
      engine().CreateObject("Late").AddComponentWith<Probe>([](Probe& p) { p.id = "new"; });
      engine().Destroy(*victim);
      engine().LoadScene("Next");
      walker->transform().SetLocalPosition({0, 0, 0});  // into the trigger volume
    }
    void OnLateUpdate() override {
      if (armed) Trace("late");
    }
    void OnInterface() override {
      if (armed) Trace("gui");
    }
    void OnTriggerEnter(engine::Collider&) override { Trace("trigger"); }
    void Render(Engine&) override {
      if (armed) Trace("render");
    }
  };
  class Victim : public Component {
   public:
    void OnDestroy() override { Trace("destroy"); }
  };
  Driver* driver = nullptr;
  eng.RegisterScene("Next", [](Scene& s) {
    s.CreateObject("N").AddComponentWith<Probe>([](Probe& p) { p.id = "next"; });
  });
  Start([&](Scene& s) {
    auto& zone = s.CreateObject("Zone");
    driver = &zone.AddComponent<Driver>();
    zone.AddComponentWith<engine::Collider>([](engine::Collider& c) {
      c.isTrigger = true;
      c.size = {2, 2, 2};
    });
    driver->walker = &s.CreateObject("Walker");
    driver->walker->transform().SetLocalPosition({0, 0, 10});
    driver->walker->AddComponentWith<engine::Collider>(
        [](engine::Collider& c) { c.shape = engine::Collider::Shape::Sphere; });
    driver->victim = &s.CreateObject("Victim");
    driver->victim->AddComponent<Victim>();
  });
  eng.SetRenderBackend(driver);
  Frame();  // starts: schedules the timed call and the routine
  driver->armed = true;
  eng.AddFrameHook("input", [] { Trace("input"); });
  trace.clear();
  engine::LogCapture log;
  Frame();
  // The object created during the frame steps wakes at once and starts in the next frame.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"input", "update", "new.create", "new.enable", "timer",
                                      "routine", "late", "trigger", "gui", "render", "destroy",
                                      "new.disable", "new.destroy", "next.create", "next.enable"}));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loaded scene Next"}));
  eng.SetRenderBackend(nullptr);
  eng.RemoveFrameHook("input");
  trace.clear();
  Frame();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"next.start", "next.update", "next.late", "next.gui"}));
}

}  // namespace
