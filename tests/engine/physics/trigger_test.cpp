// Trigger notices: once per entry, to both sides, again after leaving, never from colliders that
// are out of the world, and safe when a handler changes the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::Component;
using Log = std::vector<std::string>;

// Writes "receiver<-other" for each enter and "receiver->other" for each exit.
class Recorder : public Component, public engine::TriggerExitListener {
 public:
  Log* log = nullptr;
  std::function<void(Collider&)> on_enter;
  void OnTriggerEnter(Collider& other) override {
    log->push_back(gameObject().name() + "<-" + other.gameObject().name());
    if (on_enter) on_enter(other);
  }
  void OnTriggerExit(Collider& other) override {
    log->push_back(gameObject().name() + "->" + other.gameObject().name());
  }
};

class TriggerTest : public PhysicsTest {
 protected:
  Recorder& Listen(GameObject& o) {
    return o.AddComponentWith<Recorder>([&](Recorder& r) { r.log = &log; });
  }
  // Puts the object at `z` and runs the physics phase of one frame.
  void At(GameObject& o, float z) {
    SetLocalAxis(o, 2, z);
    Frame();
  }
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }
  Log log;
};

TEST_F(TriggerTest, EnterReachesBothSidesOncePerEntry) {
  GameObject& zone = Box("Zone", {0, 0, 5}, {2, 2, 2}, /*trigger=*/true);
  GameObject& walker = Sphere("Walker", {0, 0, 0}, 0.5f);
  Listen(zone);
  Listen(walker);

  At(walker, 1);
  At(walker, 3);
  EXPECT_EQ(Take(), Log{});
  At(walker, 3.6f);  // touches the volume's near face (z 4)
  EXPECT_EQ(Take(), (Log{"Zone<-Walker", "Walker<-Zone"}));
  for (float z : {4.f, 5.f, 5.5f, 6.f}) At(walker, z);
  EXPECT_EQ(Take(), Log{});
  At(walker, 7);  // out through the far face
  EXPECT_EQ(Take(), (Log{"Zone->Walker", "Walker->Zone"}));
  At(walker, 8);
  At(walker, 5);  // back in, straight to the middle
  EXPECT_EQ(Take(), (Log{"Zone<-Walker", "Walker<-Zone"}));
}

TEST_F(TriggerTest, OnlySolidCollidersThatMoveOrBelongToCharactersEnter) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, /*trigger=*/true);
  Listen(zone);
  // Level geometry sunk into the volume, another trigger and the zone's own child part.
  GameObject& ground = Box("Ground", {0, -2, 0}, {10, 1, 10});
  GameObject& other_zone = Box("OtherZone", {1, 0, 0}, {2, 2, 2}, true);
  GameObject& part = eng.CreateObject("Part", &zone);
  part.AddComponent<Collider>();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Take(), Log{});

  // Anything that moves counts, however little; a moving trigger still meets no trigger.
  SetLocalAxis(other_zone, 0, 1.01f);
  SetLocalAxis(ground, 1, -2.01f);
  Frame();
  EXPECT_EQ(Take(), Log{"Zone<-Ground"});

  // A character's capsule counts even when it has not moved yet.
  GameObject& hero = eng.CreateObject("Hero");
  hero.transform().SetLocalPosition({0, 0, 0});
  hero.AddComponent<engine::CharacterController>();
  Frame();
  EXPECT_EQ(Take(), Log{"Zone<-Hero"});
}

TEST_F(TriggerTest, CollidersOutOfTheWorldNeitherEnterNorHear) {
  GameObject& zone = Box("Zone", {0, 0, 5}, {2, 2, 2}, /*trigger=*/true);
  GameObject& walker = Sphere("Walker", {0, 0, 0}, 0.5f);
  Listen(zone);
  Recorder& walker_ears = Listen(walker);

  walker.SetActive(false);
  At(walker, 5);
  At(walker, 5.1f);
  EXPECT_EQ(Take(), Log{});
  walker.SetActive(true);  // activated inside the volume: a new entry
  Frame();
  EXPECT_EQ(Take(), (Log{"Zone<-Walker", "Walker<-Zone"}));

  // The trigger switched off and on again while the walker stands inside enters anew; its
  // disabling reads as leaving. A disabled component hears nothing.
  walker_ears.SetEnabled(false);
  auto* volume = zone.GetComponent<Collider>();
  volume->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), Log{"Zone->Walker"});
  volume->SetEnabled(true);
  Frame();
  EXPECT_EQ(Take(), Log{"Zone<-Walker"});
}

TEST_F(TriggerTest, HandlersMayDeactivateAndDestroyWhatTheyMeet) {
  GameObject& zone = Box("Zone", {0, 0, 5}, {4, 2, 2}, /*trigger=*/true);
  GameObject& first = Sphere("First", {-1, 0, 0}, 0.5f);
  GameObject& second = Sphere("Second", {1, 0, 0}, 0.5f);
  Recorder& zone_ears = Listen(zone);
  Listen(first);
  Listen(second);
  // The zone swallows whatever enters: the visitor is switched off and destroyed at once.
  zone_ears.on_enter = [&](Collider& other) {
    other.gameObject().SetActive(false);
    eng.Destroy(other.gameObject());
  };
  SetLocalAxis(first, 2, 5);
  SetLocalAxis(second, 2, 5);
  Frame();
  // Each visitor was gone before its own side could hear; the zone heard both.
  EXPECT_EQ(Take(), (Log{"Zone<-First", "Zone<-Second"}));
  Frame();
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(physics().colliderCount(), 1u);

  // A handler that destroys the trigger's own object mid-notice: from then on the zone is gone
  // for everyone, so the visitor hears nothing of it.
  GameObject& third = Sphere("Third", {0, 0, 0}, 0.5f);
  Listen(third);
  zone_ears.on_enter = [&](Collider&) { eng.Destroy(zone); };
  At(third, 5);
  EXPECT_EQ(Take(), (Log{"Zone<-Third"}));
  Frame();
  EXPECT_EQ(Take(), Log{});  // a destroyed side reports no exit
  EXPECT_EQ(physics().colliderCount(), 1u);
}

}  // namespace
}  // namespace physics_test
