#pragma once
// A running engine with an empty scene and helpers that place simple colliders.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/physics.h"

namespace physics_test {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    eng.RegisterScene("Physics", [](engine::Scene&) {});
    eng.StartScene("Physics");
  }

  engine::PhysicsWorld& physics() { return eng.physics(); }
  void Frame() { eng.Step(1.f / 60); }

  // Placed before the collider is added, as scene content is: such a collider has never moved.
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size,
                  bool trigger = false, int layer = 0) {
    GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.layer = layer;
    o.AddComponentWith<Collider>([&](Collider& c) {
      c.shape = Collider::Shape::Box;
      c.size = size;
      c.isTrigger = trigger;
    });
    return o;
  }

  GameObject& Sphere(const std::string& name, const Vec3& position, float radius,
                     bool trigger = false) {
    GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.AddComponentWith<Collider>([&](Collider& c) {
      c.shape = Collider::Shape::Sphere;
      c.radius = radius;
      c.isTrigger = trigger;
    });
    return o;
  }

  // Moves the object along one local axis (0 x, 1 y, 2 z), keeping the other two.
  static void SetLocalAxis(GameObject& o, int axis, float value) {
    Vec3 p = o.transform().localPosition();
    p[axis] = value;
    o.transform().SetLocalPosition(p);
  }

  engine::Engine eng;
};

}  // namespace physics_test
