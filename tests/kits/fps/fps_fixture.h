#pragma once
// An engine with an empty scene, a floor, and helpers that place the kit's characters and walls.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/process_state.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/hooks.h"
#include "kits/fps/prefabs.h"

namespace fps_test {

using engine::GameObject;
using engine::Vec3;

class FpsTest : public ::testing::Test {
 protected:
  FpsTest() {
    engine::ResetProcessState();
    eng.RegisterScene("Arena", [](engine::Scene&) {});
    eng.StartScene("Arena");
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
  }
  ~FpsTest() override { engine::ResetProcessState(); }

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

  GameObject& Player(const Vec3& at = {0, 0, 0}) {
    return scene().Instantiate(fps::PlayerPrefab(), at, engine::Quat(1, 0, 0, 0));
  }
  GameObject& Npc(const Vec3& at, fps::NpcSpec desc = {}) {
    return scene().Instantiate(fps::NpcPrefab(std::move(desc)), at, engine::Quat(1, 0, 0, 0));
  }

  static constexpr float kDt = 1.f / 60;
  engine::Engine eng;
  engine::LogCapture log;
};

}  // namespace fps_test
