#pragma once
// A small walkable world for the creature code: a floor with its navigation mesh, the hour of
// day at will, and helpers for players of either kind and bare creature templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/damageable.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "kits/fps/hooks.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/vitals/entity_vitals.h"

namespace creatures_test {

using engine::GameObject;
using engine::Vec3;

// A target as the creatures see one: tagged "Player", alive through an engine::Damageable that
// counts what it takes.
struct Dummy : engine::Component, engine::Damageable {
  float health = 100;
  int hits = 0;
  bool IsAlive() const override { return health > 0; }
  void ReceiveDamage(const engine::DamageInfo& d) override {
    health -= d.amount;
    ++hits;
  }
};

class CreatureWorld : public ::testing::Test {
 protected:
  CreatureWorld() {
    fps::ResetHooks();
    eng.RegisterScene("Wild", [](engine::Scene&) {});
    eng.StartScene("Wild");
    GameObject& level = eng.CreateObject("Level");
    GameObject& floor = eng.CreateObject("Floor", &level);
    floor.isStatic = true;
    floor.AddComponentWith<engine::Collider>([](engine::Collider& c) {
      c.size = {80, 0.5f, 80};
      c.center = {0, -0.25f, 0};
    });
    level_ = &level;
    SetHour(12);
  }
  ~CreatureWorld() override { fps::ResetHooks(); }

  // Builds the mesh from the level's static pieces (call after adding walls).
  void BuildMesh() {
    ASSERT_NE(eng.navigation().LoadOrBuild(engine::CollectStaticGeometry(*level_)),
              engine::NavMeshSource::None);
  }
  GameObject& Wall(const Vec3& at, const Vec3& size) {
    GameObject& o = eng.CreateObject("Wall", level_);
    o.isStatic = true;
    o.transform().SetLocalPosition(at);
    o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
      c.size = size;
      c.center = {0, size.y / 2, 0};
    });
    return o;
  }
  void SetHour(float hour) { eng.environment().hourOfDay = hour; }

  // A player at `at` looking along `yaw`, with a body that blocks rays.
  GameObject& Player(const Vec3& at, float yaw = 0) {
    GameObject& p = eng.CreateObject("Player");
    p.tag = "Player";
    p.layer = 8;
    p.transform().SetLocalPosition(at);
    p.transform().SetLocalRotation(engine::FromEuler(0, yaw));
    p.AddComponentWith<engine::Collider>([](engine::Collider& c) {
      c.shape = engine::Collider::Shape::Capsule;
      c.radius = 0.4f;
      c.height = 1.8f;
      c.center = {0, 0.9f, 0};
    });
    p.AddComponent<Dummy>();
    return p;
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  void RunFor(float seconds) {
    const double until = eng.time().time + seconds;
    while (eng.time().time + 1e-6 < until) eng.Step(kDt);
  }

  static constexpr float kDt = 1.f / 60;
  engine::Engine eng;
  engine::LogCapture log;
  GameObject* level_ = nullptr;
};

// A bare creature: a marker object, with a hub and vitals when `with_hub`.
// A controller with the creatures' parameters and two layers of empty states: enough to see what
// is set, with nothing consumed.
inline std::shared_ptr<const engine::AnimatorController> BareController() {
  auto c = std::make_shared<engine::AnimatorController>();
  using T = engine::AnimatorParameterType;
  for (const char* b : {"Run", "Walk"}) c->parameters.push_back({b, T::Bool, 0, false});
  for (const char* t : {"Attack", "Get Hit", "Die"})
    c->parameters.push_back({t, T::Trigger, 0, false});
  engine::AnimatorLayer base;
  base.name = "Base";
  base.defaultWeight = 1;
  base.defaultState = "Idle";
  base.states.push_back({"Idle", "", 1, ""});
  engine::AnimatorLayer hit;
  hit.name = "Hit";
  hit.defaultState = "Empty";
  hit.states.push_back({"Empty", "", 1, ""});
  c->layers = {base, hit};
  return c;
}

inline engine::Prefab Marker(bool with_hub, const std::string& name = "Marker") {
  return [with_hub, name](engine::Scene& scene) -> GameObject& {
    GameObject& o = scene.CreateObject(name);
    if (with_hub) {
      o.AddComponent<survival_kit::EntityEventHub>();
      o.AddComponent<survival_kit::EntityVitals>();
    }
    return o;
  };
}

}  // namespace creatures_test
