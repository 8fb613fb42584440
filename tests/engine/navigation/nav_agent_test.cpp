// Agents on the crowd: walking around obstacles, stopping, being moved, and when they move in
// the frame.
#include <cmath>
#include <vector>

#include "nav_fixture.h"

namespace nav_test {
namespace {

using engine::NavMeshAgent;

// The mesh follows the floor to within a cell height.
constexpr float kSurfaceError = 0.2f;

float Flat(const Vec3& a, const Vec3& b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class NavAgentTest : public NavTest {
 protected:
  NavAgentTest() { FloorWithBlock(); }

  NavMeshAgent& Agent(const Vec3& at, float stopping = 0) {
    GameObject& o = eng.CreateObject("Agent");
    o.transform().SetLocalPosition(at);
    return o.AddComponentWith<NavMeshAgent>([&](NavMeshAgent& a) {
      a.speed = 4;
      a.stoppingDistance = stopping;
    });
  }
  // Runs until the agent has no path left or the time is up; false if it never arrived.
  bool WalkUntilArrived(NavMeshAgent& a, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      const Vec3 p = a.transform().position();
      EXPECT_FALSE(std::abs(p.x) < 2 && std::abs(p.z) < 2 && p.y < 1.5f)
          << "walked through the block at " << p.x << ", " << p.z;
      if (!a.hasPath() && !a.pathPending()) return true;
    }
    return false;
  }
};

TEST_F(NavAgentTest, AnAgentWalksAroundTheBlockAndStopsWithinItsStoppingDistance) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, 0.5f}, /*stopping=*/1.5f);
  ASSERT_TRUE(a.isOnNavMesh());
  const Vec3 goal{6, 0, 0};
  ASSERT_TRUE(a.SetDestination(goal));
  EXPECT_GT(a.remainingDistance(), 11.f);
  Frame(30);
  // Walking: the agent faces where it goes.
  ASSERT_GT(glm::length(a.velocity()), 1.f);
  EXPECT_GT(glm::dot(glm::normalize(a.velocity()), a.transform().forward()), 0.8f);

  ASSERT_TRUE(WalkUntilArrived(a, 10));
  const float left = glm::distance(a.transform().position(), goal);
  EXPECT_LE(a.remainingDistance(), 1.5f + 0.3f);
  EXPECT_LE(left, 1.5f + 0.3f);
  EXPECT_GT(left, 1.0f) << "it stopped short of the goal, as asked";
  Frame(120);
  EXPECT_LT(glm::length(a.velocity()), 0.1f);
  EXPECT_LE(glm::distance(a.transform().position(), goal), 1.5f + 0.4f);
}

TEST_F(NavAgentTest, WithoutStoppingDistanceTheAgentReachesThePoint) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6});
  ASSERT_TRUE(a.SetDestination({6, 0, 6}));
  ASSERT_TRUE(WalkUntilArrived(a, 12));
  EXPECT_LT(Flat(a.transform().position(), {6, 0, 6}), 0.1f);
  EXPECT_NEAR(a.transform().position().y, 0, kSurfaceError);
  // A destination within reach already needs no path.
  EXPECT_TRUE(a.SetDestination({6, 0, 6.02f}));
  EXPECT_FALSE(a.hasPath());
}

TEST_F(NavAgentTest, AgentsMoveAfterTheFrameStepsAndBeforeTheLateSteps) {
  struct Probe : engine::Component {
    std::vector<Vec3> in_update, in_late;
    void OnUpdate() override { in_update.push_back(transform().position()); }
    void OnLateUpdate() override { in_late.push_back(transform().position()); }
  };
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6});
  Probe& probe = a.gameObject().AddComponent<Probe>();
  ASSERT_TRUE(a.SetDestination({6, 0, -6}));
  Frame(10);
  ASSERT_EQ(probe.in_update.size(), probe.in_late.size());
  for (size_t i = 1; i < probe.in_update.size(); ++i) {
    EXPECT_GT(probe.in_late[i].x, probe.in_update[i].x) << "frame " << i << " moved in between";
    EXPECT_EQ(probe.in_update[i], probe.in_late[i - 1]) << "nothing moves it elsewhere";
  }
}

TEST_F(NavAgentTest, MovingTheObjectByHandPlacesTheAgentThere) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6});
  Frame();
  a.transform().SetPosition({6, 0, 6});
  Frame(5);
  EXPECT_LT(Flat(a.transform().position(), {6, 0, 6}), 0.05f);
  // Warp snaps to the mesh; a point far from it is refused.
  EXPECT_TRUE(a.Warp({-6, 0.5f, 6}));
  EXPECT_LT(Flat(a.transform().position(), {-6, 0, 6}), 0.05f);
  EXPECT_FALSE(a.Warp({80, 0, 80}));
}

TEST_F(NavAgentTest, StoppedAgentsHoldStillAndKeepTheirPath) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6});
  ASSERT_TRUE(a.SetDestination({6, 0, -6}));
  Frame(30);
  a.isStopped = true;
  Frame(90);
  const Vec3 held = a.transform().position();
  Frame(30);
  EXPECT_LT(glm::distance(a.transform().position(), held), 0.01f);
  EXPECT_TRUE(a.hasPath());
  a.isStopped = false;
  ASSERT_TRUE(WalkUntilArrived(a, 10));
  EXPECT_LT(Flat(a.transform().position(), {6, 0, -6}), 0.1f);
}

TEST_F(NavAgentTest, DestinationsOffTheMeshAndAgentsWithoutOneAreRefused) {
  NavMeshAgent& a = Agent({-6, 0, -6});
  EXPECT_FALSE(a.isOnNavMesh()) << "no mesh yet";
  EXPECT_FALSE(a.SetDestination({6, 0, 6}));
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  EXPECT_TRUE(a.isOnNavMesh()) << "an agent that waited joins the new mesh";
  EXPECT_FALSE(a.SetDestination({60, 0, 60}));
  EXPECT_FALSE(a.hasDestination());
  EXPECT_EQ(a.remainingDistance(), 0);
}

TEST_F(NavAgentTest, AFollowedDestinationIsTakenUpAtTheNextReplan) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6}, 1.f);
  a.repathInterval = 0.5f;
  // The destination slides along the far side every frame, as a chased player does.
  Vec3 target{6, 0, -6};
  int frames = 0;
  for (; frames < 900; ++frames) {
    target.z = std::min(6.f, target.z + 0.01f);
    ASSERT_TRUE(a.SetDestination(target));
    Frame();
    if (!a.hasPath() && glm::distance(a.transform().position(), target) <= 1.3f) break;
  }
  EXPECT_LT(frames, 900) << "the agent never caught up";
}

TEST_F(NavAgentTest, ADestinationWaitingForItsReplanIsPendingWithTheWayCountedStraight) {
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  NavMeshAgent& a = Agent({-6, 0, -6}, 1.f);
  ASSERT_TRUE(a.SetDestination({-6, 0, 6}));
  Frame(2);
  a.ResetPath();
  // Planned a moment ago: the next destination waits for the agent's slot, and until then it
  // has neither arrived nor nothing left to walk.
  ASSERT_TRUE(a.SetDestination({6, 0, -6}));
  EXPECT_TRUE(a.pathPending());
  EXPECT_NEAR(a.remainingDistance(), glm::distance(a.transform().position(), Vec3(6, 0, -6)), 0.3f);
  ASSERT_TRUE(WalkUntilArrived(a, 10));
  EXPECT_LE(Flat(a.transform().position(), {6, 0, -6}), 1.3f);
}

}  // namespace
}  // namespace nav_test
