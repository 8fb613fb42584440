// DisableAtStart and EdgeClimbTriggerActivate as scenes use them.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "presentation/disable_at_start.h"
#include "presentation/edge_climb_trigger_activate.h"
#include "presentation/scene_markers.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation_test {
namespace {

TEST_F(PresentationTest, DisableAtStartHidesItsListOnceInOrder) {
  engine::GameObject& a = eng.CreateObject("A");
  engine::GameObject& b = eng.CreateObject("B");
  b.SetActive(false);
  eng.CreateObject("Hider").AddComponentWith<DisableAtStart>([&](DisableAtStart& d) {
    d.m_Objects = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(b)};
  });
  eng.CreateObject("Nothing").AddComponent<DisableAtStart>();  // an empty list does nothing
  Frame();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf()) << "already hidden, stays hidden";
  a.SetActive(true);
  Frame(3);
  EXPECT_TRUE(a.activeSelf()) << "shown later, stays shown";
}

class EdgeClimbTest : public PresentationTest {
 protected:
  engine::Collider& Box(const std::string& name, engine::Vec3 at, bool trigger) {
    engine::GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(at);
    return o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
      c.size = {2, 2, 2};
      c.isTrigger = trigger;
    });
  }
  void Move(engine::GameObject& o, float z) {
    engine::Vec3 p = o.transform().localPosition();
    p.z = z;
    o.transform().SetLocalPosition(p);
    Frame();
  }
};

TEST_F(EdgeClimbTest, AnyEntryArmsTheColliderForGood) {
  engine::Collider& armed = Box("triggerToActivate", {0, 0, 20}, true);
  armed.SetEnabled(false);
  engine::Collider& foot = Box("Foot", {0, 0, 5}, true);
  foot.gameObject().AddComponentWith<EdgeClimbTriggerActivate>([&](EdgeClimbTriggerActivate& e) {
    e.triggerToActivate = engine::Ref<engine::Collider>(armed);
  });
  engine::Collider& rock =
      Box("Rock", {0, 0, -5}, false);  // not the player: it counts all the same
  Frame();
  EXPECT_FALSE(armed.enabled());
  Move(rock.gameObject(), 4);
  EXPECT_TRUE(armed.enabled());
  Move(rock.gameObject(), -5);  // leaving does nothing
  EXPECT_TRUE(armed.enabled());
  armed.SetEnabled(false);  // switched off elsewhere, a second entry arms it again
  Move(rock.gameObject(), 4);
  EXPECT_TRUE(armed.enabled());
}

TEST_F(PresentationTest, MarkerComponentsLoadAndDoNothing) {
  engine::GameObject& o = eng.CreateObject("Level");
  o.AddComponent<GravityController>();
  o.AddComponent<uGUITools>();
  Frame(2);
  EXPECT_NE(o.GetComponent<GravityController>(), nullptr);
  EXPECT_NE(o.GetComponent<uGUITools>(), nullptr);
}

}  // namespace
}  // namespace presentation_test
