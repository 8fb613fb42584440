#pragma once
// An engine with an empty scene and a floor, for the survival kit's components.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"

namespace survival_kit_test {

using engine::GameObject;
using engine::Vec3;

class KitTest : public ::testing::Test {
 protected:
  KitTest() {
    eng.RegisterScene("Camp", [](engine::Scene&) {});
    eng.StartScene("Camp");
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
  }

  engine::Scene& scene() { return eng.activeScene(); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  void RunFor(float seconds) {
    const double until = eng.time().time + seconds;
    while (eng.time().time + 1e-6 < until) eng.Step(kDt);
  }
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.AddComponentWith<engine::Collider>([&](engine::Collider& c) { c.size = size; });
    return o;
  }

  static constexpr float kDt = 1.f / 60;
  engine::Engine eng;
  engine::LogCapture log;
};

}  // namespace survival_kit_test
