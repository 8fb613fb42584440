// Scene registry, plain and background loads, and objects kept across loads.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace {

using engine::Engine;

struct Marker : engine::Component {
  static inline int created = 0;
  static inline int destroyed = 0;
  void OnCreate() override { ++created; }
  void OnDestroy() override { ++destroyed; }
};

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::created = Marker::destroyed = 0;
    eng.RegisterScene("A", [](engine::Scene& s) { s.CreateObject("InA").AddComponent<Marker>(); });
    eng.RegisterScene("B", [](engine::Scene& s) { s.CreateObject("InB"); });
  }
  Engine eng;
};

TEST_F(ScenesTest, IndicesFollowRegistrationAndLoadsSwitchAtTheEndOfTheFrame) {
  EXPECT_EQ(eng.SceneIndex("A"), 0);
  EXPECT_EQ(eng.SceneIndex("B"), 1);
  EXPECT_EQ(eng.SceneIndex("C"), -1);
  engine::LogCapture log;
  eng.StartScene("A");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loaded scene A"));
  eng.LoadScene("B");
  EXPECT_EQ(eng.activeScene().name(), "A");
  eng.Step(1.f / 60);
  EXPECT_EQ(eng.activeScene().name(), "B");
  EXPECT_EQ(Marker::destroyed, 1);
  eng.LoadScene(0);
  eng.Step(1.f / 60);
  EXPECT_EQ(eng.activeScene().name(), "A");
  EXPECT_EQ(eng.activeScene().buildIndex(), 0);
  eng.LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

struct ProgressReader : engine::Component {
  std::shared_ptr<engine::AsyncOperation> op;
  std::vector<float>* seen = nullptr;
  void OnUpdate() override {
    if (op) seen->push_back(op->progress());
  }
};

TEST_F(ScenesTest, BackgroundLoadReportsProgressUpToNineTenthsThenSwitches) {
  eng.StartScene("A");
  auto op = eng.LoadSceneAsync("B");
  std::vector<float> seen;
  auto& reader = eng.CreateObject("Reader").AddComponent<ProgressReader>();
  reader.op = op;
  reader.seen = &seen;
  for (int i = 0; i < 100 && !op->isDone(); ++i) eng.Step(0.1f);
  ASSERT_TRUE(op->isDone());
  ASSERT_FALSE(seen.empty());
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_EQ(eng.activeScene().name(), "B");
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
}

TEST_F(ScenesTest, EachSceneStartsFromTheDefaultSkyAndFog) {
  eng.StartScene("A");
  eng.environment().hourOfDay = 19;
  eng.environment().fogDensity = 0.1f;
  eng.LoadScene("B");
  eng.Step(1.f / 60);
  EXPECT_FLOAT_EQ(eng.environment().hourOfDay, engine::Environment{}.hourOfDay);
  EXPECT_FLOAT_EQ(eng.environment().fogDensity, engine::Environment{}.fogDensity);
}

TEST_F(ScenesTest, KeptObjectsSurviveLoadsAndAreStillFound) {
  eng.StartScene("A");
  eng.KeepAcrossLoads(*eng.Find("InA"));
  eng.LoadScene("B");
  eng.Step(1.f / 60);
  EXPECT_NE(eng.Find("InA"), nullptr);
  EXPECT_NE(eng.Find("InB"), nullptr);
  EXPECT_EQ(Marker::destroyed, 0);
  EXPECT_EQ(Marker::created, 1);
}

}  // namespace
