// The group spawner: its spawn points, the time-of-day gate, the facing rule of the top-ups and
// the bookkeeping of the living.
#include "creatures/ai_group.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/creatures/creature_fixture.h"

namespace {

using creatures_test::CreatureWorld;
using creatures_test::Marker;
using engine::GameObject;
using engine::Vec3;
using Mode = AIGroup::SpawnMode;

class AIGroupTest : public CreatureWorld {
 protected:
  AIGroupTest() { BuildMesh(); }

  AIGroup& Group(const Vec3& at, Mode mode, int max_count,
                 const std::function<void(AIGroup&)>& more = {}) {
    GameObject& o = eng.CreateObject("Group");
    o.transform().SetLocalPosition(at);
    AIGroup& g = o.AddComponentWith<AIGroup>([&](AIGroup& s) {
      s.m_CreatureTemplates = {Marker(true)};
      s.m_SpawnMode = mode;
      s.m_MaxCount = max_count;
      s.m_SpawnInterval = 1;
      if (more) more(s);
    });
    Frame();  // starts
    return g;
  }
  static size_t Creatures(const AIGroup& g) { return g.gameObject().children().size(); }
  static void Kill(GameObject& creature) {
    creature.GetComponent<survival_kit::EntityEventHub>()->ChangeHealth.Try(
        survival_kit::HealthChangeData::Of(-500));
  }
};

TEST_F(AIGroupTest, AGroupOfNoneHasNoPointsAndNeverSpawns) {
  Player({0, 0, 0}, 180);  // the group is behind
  AIGroup& g = Group({0, 0, 20}, Mode::AllDay, 0);
  RunFor(3);
  EXPECT_TRUE(g.m_SpawnPoints.empty());
  EXPECT_EQ(Creatures(g), 0u);
}

TEST_F(AIGroupTest, TheFirstCreaturesComeOnlyAtTheirTimeOfDay) {
  struct Case {
    Mode mode;
    float hour;
    size_t made;
  };
  const Case cases[] = {{Mode::AtNight, 12, 0},   {Mode::AtNight, 23, 3}, {Mode::AtDaytime, 12, 3},
                        {Mode::AtDaytime, 23, 0}, {Mode::AllDay, 12, 3},  {Mode::AllDay, 2, 3}};
  Player({0, 0, 0}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at " << c.hour);
    SetHour(c.hour);
    AIGroup& g = Group({0, 0, 20}, c.mode, 3, [](AIGroup& s) { s.m_EnableSpawning = false; });
    EXPECT_EQ(g.m_SpawnPoints.size(), 3u);
    EXPECT_EQ(Creatures(g), c.made);
    EXPECT_EQ(g.m_AliveAgents.size(), c.made);
  }
}

TEST_F(AIGroupTest, NightfallBringsATopUpAtOnceAndTheNextAfterTheInterval) {
  Player({0, 0, 0}, 180);
  AIGroup& g = Group({0, 0, 20}, Mode::AtNight, 3, [](AIGroup& s) { s.m_SpawnInterval = 2; });
  RunFor(5);
  ASSERT_EQ(Creatures(g), 0u);
  EXPECT_EQ(g.m_LastUpdateTime, 0.f) << "refused attempts leave the clock alone";
  SetHour(22);
  Frame();
  EXPECT_EQ(Creatures(g), 1u);
  const float due = g.m_LastUpdateTime;
  EXPECT_NEAR(due, eng.time().time + 2, 1e-3);
  RunFor(1.9f);
  EXPECT_EQ(Creatures(g), 1u);
  RunFor(0.2f);
  EXPECT_EQ(Creatures(g), 2u);
}

TEST_F(AIGroupTest, TopUpsWaitUntilTheGroupIsBehindThePlayer) {
  struct Case {
    const char* what;
    Vec3 group;
    size_t after;  // the first creature, and one top-up when it is allowed
  };
  // The player stands at the origin looking along +Z; the templates have no hub, so every
  // creature leaves room for the next.
  const Case cases[] = {{"in front", {0, 0, 20}, 1},
                        {"exactly to the side (dot 0)", {20, 0, 0}, 1},
                        {"behind", {0, 0, -20}, 2}};
  Player({0, 0, 0}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIGroup& g = Group(c.group, Mode::AllDay, 1,
                       [](AIGroup& s) { s.m_CreatureTemplates = {Marker(false)}; });
    RunFor(1.5f);
    EXPECT_EQ(Creatures(g), c.after);
    eng.Destroy(g.gameObject());
    Frame();
  }
}

TEST_F(AIGroupTest, CreaturesWithoutAHubAreNeverCountedSoTheGroupKeepsSpawning) {
  Player({0, 0, 0}, 180);
  AIGroup& g = Group({0, 0, 20}, Mode::AllDay, 2,
                     [](AIGroup& s) { s.m_CreatureTemplates = {Marker(false)}; });
  EXPECT_EQ(Creatures(g), 2u);
  RunFor(3.5f);
  EXPECT_EQ(Creatures(g), 5u) << "one more each second";
  EXPECT_TRUE(g.m_AliveAgents.empty());
}

TEST_F(AIGroupTest, TheDeadAreReplacedUnlessSpawningIsOff) {
  for (bool spawning : {true, false}) {
    SCOPED_TRACE(spawning ? "spawning" : "spawning off");
    Player({0, 0, 0}, 180);
    AIGroup& g =
        Group({0, 0, 20}, Mode::AllDay, 2, [&](AIGroup& s) { s.m_EnableSpawning = spawning; });
    ASSERT_EQ(g.m_AliveAgents.size(), 2u) << "the first creatures come either way";
    Kill(*g.gameObject().child(0));
    EXPECT_EQ(g.m_AliveAgents.size(), 1u);
    RunFor(2);
    EXPECT_EQ(g.m_AliveAgents.size(), spawning ? 2u : 1u);
    EXPECT_EQ(Creatures(g), spawning ? 3u : 2u) << "the dead stay where they fell";
  }
}

TEST_F(AIGroupTest, EachFirstCreatureStandsOnAPointMadeBeforeItAndMovesWithTheGroup) {
  Player({0, 0, 0}, 0);
  AIGroup& g = Group({5, 0, 20}, Mode::AllDay, 6, [](AIGroup& s) { s.m_GroupRadius = 8; });
  ASSERT_EQ(g.m_SpawnPoints.size(), 6u);
  for (const Vec3& p : g.m_SpawnPoints) {
    EXPECT_LE(std::abs(p.x - 5), 8.5f);
    EXPECT_LE(std::abs(p.z - 20), 8.5f);
    EXPECT_NEAR(p.y, 0, 0.3f) << "on the mesh over the floor";
  }
  ASSERT_EQ(Creatures(g), 6u);
  bool shared = false;
  for (size_t k = 0; k < 6; ++k) {
    const Vec3 at = g.gameObject().child(k)->transform().position();
    size_t matches = 0;
    for (size_t i = 0; i <= k; ++i)
      if (glm::distance(at, g.m_SpawnPoints[i]) < 1e-3f) ++matches;
    EXPECT_GE(matches, 1u) << "creature " << k << " stands on one of the first " << k + 1;
    for (size_t j = 0; j < k; ++j)
      shared = shared || glm::distance(at, g.gameObject().child(j)->transform().position()) < 1e-3f;
  }
  EXPECT_TRUE(shared) << "with this seed two of the first creatures share a point";

  g.gameObject().SetActive(false);
  EXPECT_FALSE(g.gameObject().child(0)->activeInHierarchy());
}

TEST_F(AIGroupTest, WithoutAMeshTheRawPointsAreUsed) {
  eng.navigation().Clear();
  Player({0, 0, 0}, 0);
  AIGroup& g = Group({0, 3, 20}, Mode::AllDay, 3);
  ASSERT_EQ(g.m_SpawnPoints.size(), 3u);
  for (const Vec3& p : g.m_SpawnPoints) EXPECT_EQ(p.y, 3.f);
}

}  // namespace
