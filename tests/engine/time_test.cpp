// Time scale rules: game-time waits and timed calls stand still at scale 0, real-time waits and
// the unscaled clock do not; routines die with their object's activation, timed calls with the
// component.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

constexpr float kDt = 1.f / 60;

struct Host : Component {
  std::vector<std::string> events;
  Routine WaitGame(float s) {
    events.push_back("begin");
    co_await engine::WaitForSeconds{s};
    events.push_back("game:" + std::to_string(engine().time().frameCount));
  }
  Routine WaitReal(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    events.push_back("real");
  }
  Routine Frames() {
    co_await engine::NextFrame{};
    events.push_back("f1");
    co_await engine::NextFrame{};
    events.push_back("f2");
  }
};

// Starts routines on its way out; they count frames without touching the component.
struct Parting : Component {
  static inline int ticks = 0;
  static Routine Tick() {
    for (;;) {
      co_await engine::NextFrame{};
      ++ticks;
    }
  }
  void OnDisable() override { StartRoutine(Tick()); }
  void OnDestroy() override { StartRoutine(Tick()); }
};

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng.RegisterScene(
        "S", [this](engine::Scene& s) { host = &s.CreateObject("H").AddComponent<Host>(); });
    eng.StartScene("S");
    eng.Step(kDt);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) eng.Step(kDt);
  }
  Engine eng;
  Host* host = nullptr;
};

TEST_F(TimeTest, ClocksFollowTheTimeScale) {
  eng.SetTimeScale(0.5f);
  Run(60);
  EXPECT_NEAR(eng.time().deltaTime, kDt * 0.5f, 1e-7);
  EXPECT_NEAR(eng.time().unscaledDeltaTime, kDt, 1e-7);
  EXPECT_NEAR(eng.time().time, kDt + 0.5, 1e-4);
  EXPECT_NEAR(eng.time().unscaledTime, 61 * kDt, 1e-4);
}

TEST_F(TimeTest, RoutineRunsAtOnceThenWaitsGameTimeAndStopsAtScaleZero) {
  host->StartRoutine(host->WaitGame(1.f));
  EXPECT_EQ(host->events, (std::vector<std::string>{"begin"}));
  Run(30);
  eng.SetTimeScale(0);
  Run(600);
  EXPECT_EQ(host->events.size(), 1u);
  eng.SetTimeScale(1);
  Run(31);
  ASSERT_EQ(host->events.size(), 2u);
}

TEST_F(TimeTest, RealTimeWaitsIgnoreTheTimeScale) {
  eng.SetTimeScale(0);
  host->StartRoutine(host->WaitReal(0.5f));
  Run(29);
  EXPECT_TRUE(host->events.empty());
  Run(2);
  EXPECT_EQ(host->events, (std::vector<std::string>{"real"}));
}

TEST_F(TimeTest, NextFrameResumesOncePerFrameEvenAtScaleZero) {
  eng.SetTimeScale(0);
  host->StartRoutine(host->Frames());
  EXPECT_TRUE(host->events.empty());
  Run(1);
  EXPECT_EQ(host->events, (std::vector<std::string>{"f1"}));
  Run(1);
  EXPECT_EQ(host->events, (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(TimeTest, RoutinesStopWhenTheObjectIsDeactivatedNotWhenTheComponentIsDisabled) {
  host->StartRoutine(host->WaitGame(0.1f));
  host->SetEnabled(false);
  Run(10);
  EXPECT_EQ(host->events.size(), 2u);  // kept running while disabled
  host->SetEnabled(true);
  host->StartRoutine(host->WaitGame(0.1f));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  Run(10);
  EXPECT_EQ(host->events.size(), 3u);  // "begin" only: the wait died with the deactivation
}

TEST_F(TimeTest, RoutinesStartedWhileTheComponentIsDestroyedDieWithIt) {
  Parting::ticks = 0;
  auto& parting = eng.CreateObject("Parting").AddComponent<Parting>();
  Run(1);
  eng.Destroy(parting);
  Run(3);
  EXPECT_EQ(Parting::ticks, 0);
}

TEST_F(TimeTest, TimedCallsOnceRepeatingAndCancel) {
  int once = 0, rep = 0;
  host->Invoke([&] { ++once; }, 0.5f);
  host->InvokeRepeating([&] { ++rep; }, 0.f, 1.f);
  Run(1);
  EXPECT_EQ(rep, 1);  // delay 0: due in the same frame's timer phase
  Run(28);
  EXPECT_EQ(once, 0);
  Run(1);
  EXPECT_EQ(once, 1);
  Run(60 * 3);
  EXPECT_EQ(rep, 4);
  eng.SetTimeScale(0);
  Run(600);
  EXPECT_EQ(rep, 4);
  eng.SetTimeScale(1);
  host->CancelInvoke();
  Run(120);
  EXPECT_EQ(rep, 4);
  EXPECT_EQ(once, 1);
}

TEST_F(TimeTest, RepeatingCallsShorterThanAFrameRunOncePerFrame) {
  // A rate within the clock's rounding once ran again in the same frame (or, below a
  // microsecond, spun the frame loop forever).
  for (float rate : {0.f, -1.f}) {
    int calls = 0;
    host->InvokeRepeating([&] { ++calls; }, 0.f, rate);
    Run(3);
    host->CancelInvoke();
    EXPECT_EQ(calls, 3) << rate;
  }
}

TEST_F(TimeTest, TimedCallsOutliveDeactivationButNotDestruction) {
  int calls = 0;
  host->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
  host->gameObject().SetActive(false);
  Run(7);
  EXPECT_EQ(calls, 1);
  eng.Destroy(host->gameObject());
  Run(60);
  EXPECT_EQ(calls, 1);
}

}  // namespace
