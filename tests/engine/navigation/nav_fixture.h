#pragma once
// An engine with an empty scene and helpers that lay out static boxes for navigation.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation.h"
#include "engine/physics.h"

namespace nav_test {

using engine::GameObject;
using engine::Vec3;

class NavTest : public ::testing::Test {
 protected:
  NavTest() {
    eng.RegisterScene("Nav", [](engine::Scene&) {});
    eng.StartScene("Nav");
    level = &eng.CreateObject("Level");
  }

  engine::Navigation& nav() { return eng.navigation(); }

  // A static box standing on y = 0 (bottom at y = position.y), like a level piece.
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject& o = eng.CreateObject(name, level);
    o.transform().SetLocalPosition(position);
    o.isStatic = true;
    o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
      c.size = size;
      c.center = {0, size.y / 2, 0};
    });
    return o;
  }
  // A 20 x 20 floor whose top is y = 0, and a 4 x 2 x 4 block in its middle.
  void FloorWithBlock() {
    Box("Floor", {0, -0.5f, 0}, {20, 0.5f, 20});
    Box("Block", {0, 0, 0}, {4, 2, 4});
  }
  engine::NavMeshSource Build(const std::string& cache = "") {
    return nav().LoadOrBuild(engine::CollectStaticGeometry(*level), {}, cache);
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(1.f / 60);
  }

  engine::Engine eng;
  engine::LogCapture log;
  GameObject* level = nullptr;
};

}  // namespace nav_test
