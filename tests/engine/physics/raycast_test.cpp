// Ray casts and overlaps: what they see, what they skip, and that they see this frame's moves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::kAllLayers;
using engine::LayerBit;
using engine::RaycastHit;

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, HitsTheNearestColliderWhateverTheOrderOfCreation) {
  GameObject& far = Box("Far", {0, 0, 10}, {1, 1, 1});
  GameObject& near = Box("Near", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  // The direction need not be unit length.
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 3}, 100, &hit));
  EXPECT_EQ(hit.object(), &near);
  EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);

  ASSERT_TRUE(physics().Raycast({0, 0, 20}, {0, 0, -1}, 100, &hit));
  EXPECT_EQ(hit.object(), &far);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(RaycastTest, LayerMaskAndTriggersChooseWhatTheRaySees) {
  GameObject& trigger = Box("Trigger", {0, 0, 3}, {1, 1, 1}, /*trigger=*/true);
  GameObject& layered = Box("Layer8", {0, 0, 6}, {1, 1, 1}, false, 8);
  GameObject& plain = Box("Plain", {0, 0, 9}, {1, 1, 1});

  struct Case {
    uint32_t mask;
    bool hit_triggers;
    GameObject* expected;
  };
  const Case cases[] = {
      {kAllLayers, false, &layered},  {kAllLayers, true, &trigger},
      {LayerBit(0), false, &plain},   {LayerBit(0), true, &trigger},
      {LayerBit(8), false, &layered}, {LayerBit(8) | LayerBit(0), false, &layered},
      {LayerBit(3), true, nullptr},   {0u, true, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = physics().Raycast({0, 0, 0}, {0, 0, 1}, 50, &hit, c.mask, c.hit_triggers);
    EXPECT_EQ(got, c.expected != nullptr) << "mask " << c.mask << " triggers " << c.hit_triggers;
    EXPECT_EQ(hit.object(), c.expected) << "mask " << c.mask << " triggers " << c.hit_triggers;
  }
}

TEST_F(RaycastTest, RangeAndDegenerateRays) {
  Box("Wall", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, &hit));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, &hit));
  // Pointing away, a zero direction, no range or a non-finite origin: nothing, and the record
  // is cleared.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 100, &hit));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}, 100, &hit));
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 0, &hit));
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, -5, &hit));
  EXPECT_FALSE(physics().Raycast({NAN, 0, 0}, {0, 0, 1}, 100, &hit));
  // An unbounded ray still hits, and the hit record is optional.
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, INFINITY, nullptr));
}

TEST_F(RaycastTest, ARayPassesOutOfTheColliderItStartsIn) {
  // A camera inside the player's own capsule must see past it.
  Sphere("Player", {0, 0, 0}, 1.f);
  GameObject& wall = Box("Wall", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 0, 0.5f}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.object(), &wall);
  // From outside, the same sphere is hit.
  ASSERT_TRUE(physics().Raycast({0, 0, -3}, {0, 0, 1}, 100, &hit));
  EXPECT_EQ(hit.object()->name(), "Player");
  EXPECT_NEAR(hit.distance, 2.f, 1e-3f);
}

TEST_F(RaycastTest, ShapesFollowTheirObjectsWithinTheSameFrame) {
  GameObject& parent = eng.CreateObject("Parent");
  parent.transform().SetLocalPosition({0, 0, 10});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = eng.CreateObject("Child", &parent);
  auto& box = child.AddComponentWith<Collider>([](Collider& c) {
    c.size = {1, 1, 1};
    c.center = {0, 0, -1};  // scaled with the object: the box spans z 7 .. 9
  });
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 7.f, 1e-3f);

  // Moved, rescaled and turned without a frame in between: the next query sees it.
  parent.transform().SetLocalPosition({0, 0, 20});
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 17.f, 1e-3f);
  parent.transform().SetLocalScale({1, 1, 1});
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 18.5f, 1e-3f);
  // Turned 45 degrees about Y: the ray meets the box's edge, sqrt(0.5) from its centre.
  child.transform().SetLocalRotation(engine::FromEuler(0, 45));
  box.center = {0, 0, 0};
  box.ShapeChanged();
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 20.f - std::sqrt(0.5f), 0.05f);
  // A shape change applies as well once announced, and at the physics phase in any case.
  box.shape = Collider::Shape::Sphere;
  box.radius = 2;
  box.ShapeChanged();
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 18.f, 1e-3f);
  box.radius = 3;
  Frame();
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 17.f, 1e-3f);
}

TEST_F(RaycastTest, AMoveAnywhereAboveAColliderOrANewParentReachesTheNextQuery) {
  GameObject& root = eng.CreateObject("Root");
  GameObject& mid = eng.CreateObject("Mid", &root);
  GameObject& leaf = eng.CreateObject("Leaf", &mid);
  leaf.transform().SetLocalPosition({0, 0, 10});
  leaf.AddComponent<Collider>();
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  root.transform().SetPosition({0, 0, 5});
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
  mid.SetParent(nullptr, false);  // back to where its own local values put it
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(RaycastTest, CastersSkipTheirOwnBodyAndSeeWhatMovedThisFrame) {
  GameObject& caster = Box("Caster", {0, 0, 0}, {1, 1, 1});
  GameObject& arm = Box("Arm", {0, 0, 1}, {0.5f, 0.5f, 0.5f});
  arm.SetParent(&caster);
  GameObject& wall = Box("Wall", {0, 0, 6}, {4, 4, 0.5f});
  engine::PhysicsWorld::RayOptions options;
  options.ignore = &caster;
  RaycastHit hit;
  // The caster's body and its arm are passed through; the wall is hit.
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 20, &hit, options));
  EXPECT_EQ(hit.object(), &wall);
  // Moved after the frame's first query: the next query already sees it where it is.
  wall.transform().SetLocalPosition({0, 0, 12});
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 20, &hit, options));
  EXPECT_NEAR(hit.distance, 11.75f, 1e-3f);
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotInTheWorld) {
  GameObject& wall = Box("Wall", {0, 0, 5}, {1, 1, 1});
  auto* collider = wall.GetComponent<Collider>();
  auto hits = [&] { return physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, nullptr); };
  ASSERT_TRUE(hits());
  EXPECT_EQ(physics().colliderCount(), 1u);

  wall.SetActive(false);
  EXPECT_FALSE(hits());
  EXPECT_EQ(physics().colliderCount(), 0u);
  wall.SetActive(true);
  EXPECT_TRUE(hits());

  collider->SetEnabled(false);
  EXPECT_FALSE(hits());
  collider->SetEnabled(true);
  EXPECT_TRUE(hits());

  // A collider added to an inactive object waits until the object is active.
  GameObject& hidden = eng.CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.transform().SetLocalPosition({0, 0, 2});
  hidden.AddComponent<Collider>();
  EXPECT_EQ(physics().colliderCount(), 1u);

  // Destroy waits for the end of the frame, but what waits for it is gone for queries at once, as
  // it is for finds and references: a ray must not hand out an object the game cannot hold.
  eng.Destroy(wall);
  EXPECT_FALSE(hits());
  EXPECT_EQ(physics().colliderCount(), 1u);
  Frame();
  EXPECT_FALSE(hits());
  EXPECT_EQ(physics().colliderCount(), 0u);
}

TEST_F(RaycastTest, OverlapSphereListsTouchedCollidersInRegistrationOrder) {
  Box("Right", {1.2f, 0, 0}, {1, 1, 1});  // face at x 0.7
  Box("Far", {3, 0, 0}, {1, 1, 1});
  Sphere("Inside", {0, 0, 0}, 0.1f);  // wholly inside the probe
  Box("Zone", {0, 0, 0}, {5, 5, 5}, /*trigger=*/true);
  Box("Left", {-1.4f, 0, 0}, {1, 1, 1}, false, 4);  // face at x -0.9

  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1.f)), (V{"Right", "Inside", "Left"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1.f, kAllLayers, true)),
            (V{"Right", "Inside", "Zone", "Left"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1.f, LayerBit(4))), (V{"Left"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 0.5f)), (V{"Inside"}));
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, NAN).empty());
}

}  // namespace
}  // namespace physics_test
