// The chase, hook by hook on one creature: the scream at the start, running and screaming, the
// turn on the spot while blocked, when it is done, and what giving up restores.
#include "creatures/chase.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/audio.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/turning.h"
#include "platform/clips.h"
#include "tests/creatures/creature_fixture.h"

namespace {

using creatures_test::CreatureWorld;
using creatures_test::Dummy;
using engine::GameObject;
using engine::Vec3;

const std::string kHowl{platform::clips::kCannibalHowl};
const std::string kScream{platform::clips::kCannibalScream};

class ChaseTest : public CreatureWorld {
 protected:
  ChaseTest() {
    BuildMesh();
    GameObject& c = eng.CreateObject("Creature");
    c.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
      a.stoppingDistance = 1.5f;
      a.acceleration = 30;
    });
    c.AddComponent<engine::AudioSource>();
    c.AddComponent<engine::Animator>().SetController(creatures_test::BareController());
    c.AddComponent<survival::CreatureAnimation>();
    c.AddComponent<survival::CreatureMovement>();
    detection =
        &c.AddComponentWith<survival::CreatureDetection>([](survival::CreatureDetection& d) {
          d.m_SightRange = 0;  // notices only what the test shows it
          d.m_HearingRange = 0;
          d.m_ForgetTime = 1000;
        });
    c.AddComponent<survival::CreatureSettings>();
    brain = &c.AddComponent<survival::CreatureBrain>();
    creature = &c;
    Frame();  // the agent takes its place on the mesh
    chase.m_InitialScreamAudio.m_Clips = {kHowl};
    chase.m_ScreamingAudio.m_Clips = {kScream};
    chase.OnStart(*brain);
  }

  // A target `distance` ahead of the creature, at its height, already noticed.
  GameObject& Target(float distance) {
    const Vec3 at = creature->transform().position() + Vec3{0, 0, distance};
    GameObject& p = Player(at);
    detection->Notice(p);
    return p;
  }
  int Plays(const std::string& clip) { return eng.audio().PlayCount(clip); }
  bool Run() { return creature->GetComponent<engine::Animator>()->GetBool("Run"); }
  engine::NavMeshAgent& Agent() { return *creature->GetComponent<engine::NavMeshAgent>(); }
  // One frame of the running action, as the brain calls it.
  void Step() {
    Frame();
    ASSERT_TRUE(chase.StillValid(*brain));
    chase.OnUpdate(*brain);
  }

  GameObject* creature = nullptr;
  survival::CreatureDetection* detection = nullptr;
  survival::CreatureBrain* brain = nullptr;
  Chase chase;
};

TEST_F(ChaseTest, SetUpAsTheChaseOfThePlan) {
  EXPECT_FALSE(chase.interruptible);
  EXPECT_EQ(chase.repeatType, survival::RepeatType::Single);
  EXPECT_EQ(chase.priority, 1);
  EXPECT_TRUE(chase.preconditions.Holds(survival::facts::kPlayerInSight, true));
  EXPECT_TRUE(chase.effects.Holds(survival::facts::kCanAttackPlayer, true));
  EXPECT_EQ(chase.Target(), nullptr);
  EXPECT_EQ(chase.m_ScreamInterval, engine::Vec2(0.7f, 1.2f));
}

TEST_F(ChaseTest, WithoutATargetItCannotStartAndWithOneItChoosesAndRemembersIt) {
  EXPECT_FALSE(chase.CanActivate(*brain));
  GameObject& p = Target(8);
  EXPECT_TRUE(chase.CanActivate(*brain));
  EXPECT_EQ(chase.Target(), &p.transform());
  EXPECT_EQ(detection->LastChasedTarget(), &p);
}

TEST_F(ChaseTest, ItScreamsAtTheStartOnlyFromFartherThanThreeAndAHalfUnits) {
  struct Case {
    float distance;
    int howls;
  };
  for (const Case& c : {Case{3.f, 0}, Case{3.5f, 0}, Case{3.6f, 1}, Case{10.f, 1}}) {
    SCOPED_TRACE(c.distance);
    const int before = Plays(kHowl);
    GameObject& p = Target(c.distance);
    ASSERT_TRUE(chase.CanActivate(*brain));
    ASSERT_EQ(chase.Target(), &p.transform());
    chase.Activate(*brain);
    EXPECT_EQ(Plays(kHowl) - before, c.howls);
    eng.Destroy(p);
    Frame();
  }
}

TEST_F(ChaseTest, RunningItScreamsAtOnceAndThenWithinTheInterval) {
  Target(20);
  ASSERT_TRUE(chase.CanActivate(*brain));
  chase.Activate(*brain);
  for (int i = 0; i < 20 && Agent().velocity() == Vec3(0, 0, 0); ++i) Step();
  ASSERT_TRUE(Run());
  EXPECT_EQ(Plays(kScream), 1) << "the first running frame screams";
  EXPECT_TRUE(Agent().updateRotation);
  const float next = chase.m_NextScreamTime;
  EXPECT_GE(next - eng.time().time, 0.7f - 1e-3f);
  EXPECT_LE(next - eng.time().time, 1.2f + 1e-3f);
  while (eng.time().time < next - 0.05) Step();
  EXPECT_EQ(Plays(kScream), 1);
  Step();
  Step();
  Step();
  Step();
  EXPECT_EQ(Plays(kScream), 2);
}

TEST_F(ChaseTest, ABlockedCreatureStopsRunningAndTurnsOnTheSpotWithoutScreaming) {
  GameObject& p = Target(10);
  // Off to the side, so there is a turn to make.
  p.transform().SetPosition(creature->transform().position() + Vec3{8, 0, 6});
  Agent().isStopped = true;
  ASSERT_TRUE(chase.CanActivate(*brain));
  chase.Activate(*brain);
  float angle = survival::AngleTo(creature->transform(), p.transform().position());
  ASSERT_GT(angle, 40.f);
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_FALSE(Run());
    EXPECT_FALSE(Agent().updateRotation);
    const float now = survival::AngleTo(creature->transform(), p.transform().position());
    // Each frame by the share 5 x frame time of the turn left.
    EXPECT_NEAR(now, angle * (1 - 5 * kDt), 0.3f) << "frame " << i;
    angle = now;
  }
  EXPECT_EQ(Plays(kScream), 0);
}

TEST_F(ChaseTest, DoneWithinTheStoppingDistanceButNotWhenTheTargetMovedOn) {
  GameObject& p = Target(6);
  ASSERT_TRUE(chase.CanActivate(*brain));
  chase.Activate(*brain);
  int frames = 0;
  while (!chase.IsDone(*brain) && frames++ < 300) Step();
  ASSERT_LT(frames, 300) << "the creature reaches its target";
  EXPECT_LT(glm::distance(creature->transform().position(), p.transform().position()), 1.5f);
  EXPECT_FALSE(Run()) << "reaching the destination stops the run";

  // The path ends here, but the target is gone on.
  p.transform().SetPosition(p.transform().position() + Vec3{0, 0, 6});
  EXPECT_FALSE(chase.IsDone(*brain));
  EXPECT_FALSE(Run());
  Step();
  EXPECT_NEAR(glm::distance(Agent().destination(), p.transform().position()), 0, 0.2f)
      << "the next step sets out again";
}

TEST_F(ChaseTest, LosingTheTargetEndsTheChaseAndGivesTheTurnBackToTheAgent) {
  GameObject& p = Target(10);
  Agent().isStopped = true;
  ASSERT_TRUE(chase.CanActivate(*brain));
  chase.Activate(*brain);
  Step();
  ASSERT_FALSE(Agent().updateRotation);
  creature->GetComponent<engine::Animator>()->SetBool("Run", true);
  p.GetComponent<Dummy>()->health = 0;
  Frame();  // the senses let go of the dead
  EXPECT_FALSE(chase.StillValid(*brain));
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Agent().updateRotation);
}

TEST_F(ChaseTest, ATargetStraightOverheadDoesNotTurnTheCreature) {
  GameObject& p = Target(0.f);
  p.transform().SetPosition(creature->transform().position() + Vec3{0, 3, 0});
  Agent().isStopped = true;
  ASSERT_TRUE(chase.CanActivate(*brain));
  chase.Activate(*brain);
  const engine::Quat before = creature->transform().rotation();
  Step();
  EXPECT_NEAR(glm::dot(before, creature->transform().rotation()), 1.f, 1e-5f);
}

}  // namespace
