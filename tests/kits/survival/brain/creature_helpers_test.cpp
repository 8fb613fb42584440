// Detection, movement, animation, sound banks and the day/night clock of the creature
// framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/damageable.h"
#include "engine/engine.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/creature_sound_bank.h"
#include "kits/survival/brain/day_night_clock.h"
#include "kits/survival/brain/target_roster.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using survival::CreatureDetection;

struct Vitals : engine::Component, engine::Damageable {
  bool alive = true;
  bool IsAlive() const override { return alive; }
  void ReceiveDamage(const engine::DamageInfo&) override {}
};

class CreatureTest : public ::testing::Test {
 protected:
  CreatureTest() {
    eng.RegisterScene("Wild", [](engine::Scene&) {});
    eng.StartScene("Wild");
    Solid("Floor", {0, -0.25f, 0}, {60, 0.5f, 60});
  }
  GameObject& Solid(const std::string& name, const Vec3& at, const Vec3& size) {
    GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(at);
    o.isStatic = true;
    o.AddComponentWith<engine::Collider>([&](engine::Collider& c) { c.size = size; });
    return o;
  }
  // A creature at the origin facing +Z, with a brain and the framework's helpers.
  GameObject& Creature() {
    GameObject& c = eng.CreateObject("Creature");
    c.AddComponent<survival::CreatureBrain>();
    c.AddComponent<survival::CreatureSettings>();
    c.AddComponent<CreatureDetection>();
    return c;
  }
  GameObject& Player(const Vec3& at) {
    GameObject& p = eng.CreateObject("Player");
    p.tag = "Player";
    p.transform().SetLocalPosition(at);
    p.AddComponent<Vitals>();
    GameObject& gun = eng.CreateObject("Gun", &p);
    gun.transform().SetLocalPosition({0, 1.5f, 0});
    return p;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(1.f / 60);
  }
  bool InSight(GameObject& creature) {
    return creature.GetComponent<survival::CreatureBrain>()->WorldState().GetBool(
        survival::facts::kPlayerInSight);
  }

  engine::Engine eng;
};

TEST_F(CreatureTest, CreaturesSeeAheadWithinRangeAndNotThroughWalls) {
  struct Case {
    const char* what;
    Vec3 player;
    bool wall;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, false, true},
      {"at the edge of the cone", {9, 0, 4}, false, true},  // about 66 degrees off
      {"behind", {0, 0, -10}, false, false},
      {"too far", {0, 0, 27}, false, false},
      {"behind a wall", {0, 0, 10}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& creature = Creature();
    GameObject& player = Player(c.player);
    GameObject* wall = c.wall ? &Solid("Wall", {0, 0, 5}, {6, 6, 0.5f}) : nullptr;
    Frame(3);
    EXPECT_EQ(InSight(creature), c.seen);
    EXPECT_EQ(creature.GetComponent<CreatureDetection>()->HasTarget(), c.seen);
    EXPECT_LE(creature.GetComponent<CreatureDetection>()->raysCast(), 3u) << "one ray a frame";
    eng.Destroy(creature);
    eng.Destroy(player);
    if (wall) eng.Destroy(*wall);
    Frame();
  }
}

TEST_F(CreatureTest, TheCreaturesOfASceneShareOneSearchForTargetsAnInterval) {
  for (int i = 0; i < 20; ++i) Creature().transform().SetLocalPosition({i * 1.f - 10, 0, 0});
  GameObject& first = Player({0, 0, 10});
  Frame(29);  // just under the half second of m_TargetRefreshInterval
  auto& roster = survival::TargetRoster::Of(eng);
  EXPECT_EQ(roster.searches(), 1u) << "one search for all twenty";
  // A character switch: the one hunted goes, another comes; the creatures know it at once.
  first.SetActive(false);
  GameObject& second = Player({2, 0, 10});
  Frame(3);
  for (auto* d : eng.FindObjectsOfType<CreatureDetection>()) {
    const auto targets = d->Targets();
    EXPECT_EQ(std::count(targets.begin(), targets.end(), &second), 1);
  }
}

TEST_F(CreatureTest, AShotIsHeardBehindAndATargetIsKeptUntilLostOrDead) {
  GameObject& creature = Creature();
  GameObject& player = Player({0, 0, -12});
  auto& detection = *creature.GetComponent<CreatureDetection>();
  Frame(3);
  EXPECT_FALSE(InSight(creature)) << "behind it, unheard";
  // The shot comes from the gun, a child of the player.
  eng.noises().Report(player.FindChild("Gun")->transform().position(), 40, player.FindChild("Gun"));
  Frame();
  EXPECT_TRUE(InSight(creature));
  EXPECT_EQ(detection.RandomTarget(), &player.transform());
  // A noticed target is followed all round, even behind.
  Frame(60);
  EXPECT_TRUE(InSight(creature));
  // A shot too far away is not heard by a second creature.
  GameObject& far = Creature();
  far.transform().SetLocalPosition({0, 0, 50});
  far.transform().SetLocalRotation(engine::FromEuler(0, 180));
  eng.noises().Report({0, 1.5f, -12}, 30, player.FindChild("Gun"));
  Frame(2);
  EXPECT_FALSE(far.GetComponent<CreatureDetection>()->HasTarget()) << "62 m off, 30 m of range";

  player.GetComponent<Vitals>()->alive = false;
  Frame();
  EXPECT_FALSE(InSight(creature)) << "a dead player is no target";
  player.GetComponent<Vitals>()->alive = true;
  detection.Notice(player);
  EXPECT_TRUE(InSight(creature));
  player.transform().SetLocalPosition({0, 0, -40});
  Frame();
  EXPECT_FALSE(InSight(creature)) << "beyond the lose range";
}

TEST_F(CreatureTest, MovementRunsWithTheBoolsTheAnimationHasAndStopsThem) {
  ASSERT_EQ(eng.navigation().LoadOrBuild(engine::CollectStaticGeometry(*eng.Find("Floor"))),
            engine::NavMeshSource::Built);
  GameObject& creature = Creature();
  auto& agent = creature.AddComponentWith<engine::NavMeshAgent>(
      [](engine::NavMeshAgent& a) { a.stoppingDistance = 1; });
  auto& movement = creature.AddComponent<survival::CreatureMovement>();
  auto& animation = creature.AddComponent<survival::CreatureAnimation>();
  auto& animator = creature.AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Run", engine::AnimatorParameterType::Bool, 0, false});
  engine::AnimatorLayer base;
  base.name = "Base";
  base.defaultState = "Idle";
  base.states.push_back({"Idle", "", 1, ""});
  controller->layers.push_back(base);
  animator.SetController(controller);
  auto& settings = *creature.GetComponent<survival::CreatureSettings>();
  EXPECT_EQ(settings.Movement(), &movement);
  EXPECT_EQ(settings.Animation(), &animation);
  EXPECT_EQ(settings.Agent(), &agent);

  ASSERT_TRUE(movement.MoveTo({10, 0, 0}, /*fast=*/true));
  EXPECT_TRUE(animator.GetBool("Run"));
  EXPECT_EQ(agent.speed, movement.m_RunSpeed);
  animation.SetBool("Walk", true);  // no such parameter: skipped
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_FALSE(movement.ReachedDestination());
  for (int i = 0; i < 600 && !movement.ReachedDestination(); ++i) Frame();
  EXPECT_FALSE(animator.GetBool("Run")) << "arriving switched the run off";
  EXPECT_FALSE(movement.isMoving());
  EXPECT_NEAR(creature.transform().position().x, 9, 0.4f);
  // Without "Run" or "Walk" the speeds still follow the gait.
  ASSERT_TRUE(movement.MoveTo({0, 0, 10}, /*fast=*/false));
  EXPECT_EQ(agent.speed, movement.m_WalkSpeed);
}

TEST(CreatureSoundBank, NeverTheLastClipAndVolumesInTheBanksRange) {
  engine::Engine eng;
  eng.RegisterScene("S", [](engine::Scene&) {});
  eng.StartScene("S");
  auto& source = eng.CreateObject("Voice").AddComponent<engine::AudioSource>();
  survival::CreatureSoundBank bank;
  bank.m_Clips = {"scream_a", "scream_b", "scream_c"};
  bank.m_VolumeRange = {0.5f, 0.7f};
  std::string last;
  for (int i = 0; i < 50; ++i) {
    const std::string clip =
        bank.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, &source, 1);
    EXPECT_NE(clip, last);
    last = clip;
    const float v = eng.audio().history().back().volume;
    EXPECT_GE(v, 0.5f - 1e-4f);
    EXPECT_LE(v, 0.7f + 1e-4f);
  }
  survival::CreatureSoundBank empty;
  EXPECT_EQ(empty.Play(survival::CreatureSoundBank::Selection::Random, &source), "");
  bank.m_Clips = {"only"};
  EXPECT_EQ(bank.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, &source), "only");
  EXPECT_EQ(bank.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, &source), "only");
}

TEST(DayNightClock, DawnIsDayAndDuskIsNight) {
  using survival::DayNightClock;
  struct Case {
    float hour, dawn, dusk;
    int state;
  };
  const Case cases[] = {
      {12, 6, 19, DayNightClock::Day},      {6, 6, 19, DayNightClock::Day},
      {5.99f, 6, 19, DayNightClock::Night}, {19, 6, 19, DayNightClock::Night},
      {18.99f, 6, 19, DayNightClock::Day},  {0, 6, 19, DayNightClock::Night},
      {24, 6, 19, DayNightClock::Night},    {30, 6, 19, DayNightClock::Day},  // 6 o'clock
      {-1, 6, 19, DayNightClock::Night},    {2, 20, 4, DayNightClock::Day},   // a night-shift sky
      {21, 20, 4, DayNightClock::Day},      {12, 20, 4, DayNightClock::Night},
      {12, 6, 6, DayNightClock::Day},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayNightClock::StateAt(c.hour, c.dawn, c.dusk), c.state)
        << c.hour << " with dawn " << c.dawn << " and dusk " << c.dusk;

  engine::Engine eng;
  eng.RegisterScene("S", [](engine::Scene&) {});
  eng.StartScene("S");
  DayNightClock& clock = DayNightClock::Instance();
  eng.environment().hourOfDay = 22;
  EXPECT_TRUE(clock.IsNight());
  eng.environment().hourOfDay = 8;
  EXPECT_EQ(clock.GetState(), DayNightClock::Day);
}

}  // namespace
