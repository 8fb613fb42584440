// What the physics service costs in a level of a few hundred colliders. A query places only the
// shapes whose objects moved since the last one, so its figure should hardly grow with the
// number of colliders; the physics phase places all of them once a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/physics.h"

namespace {

using engine::Collider;
using engine::Vec3;

// A grid of `count` boxes on a floor, a few trigger volumes, and one character.
engine::CharacterController& BuildLevel(engine::Engine& eng, int count) {
  eng.RegisterScene("Bench", [](engine::Scene&) {});
  eng.StartScene("Bench");
  auto place = [&](const std::string& name, const Vec3& at, const Vec3& size, bool trigger) {
    engine::GameObject& o = eng.CreateObject(name);
    o.transform().SetLocalPosition(at);
    o.AddComponentWith<Collider>([&](Collider& c) {
      c.size = size;
      c.isTrigger = trigger;
    });
  };
  place("Floor", {0, -0.5f, 0}, {400, 1, 400}, false);
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % 25) * 6.f - 72.f;
    const float z = static_cast<float>(i / 25) * 6.f - 60.f;
    place("Crate", {x, 0.5f, z}, {1, 1, 1}, false);
  }
  for (int i = 0; i < 10; ++i)
    place("Zone", {static_cast<float>(i) * 10.f - 45.f, 1, 3}, {2, 2, 2}, true);
  engine::GameObject& hero = eng.CreateObject("Hero");
  hero.transform().SetLocalPosition({3, 0.05f, 3});
  return hero.AddComponent<engine::CharacterController>();
}

void BM_Raycast(benchmark::State& state) {
  engine::Engine eng;
  BuildLevel(eng, static_cast<int>(state.range(0)));
  engine::RaycastHit hit;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.01f;
    const Vec3 dir(std::sin(angle), -0.05f, std::cos(angle));
    benchmark::DoNotOptimize(eng.physics().Raycast({3, 1.5f, 3}, dir, 50, &hit));
  }
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(500);

void BM_OverlapSphere(benchmark::State& state) {
  engine::Engine eng;
  BuildLevel(eng, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(eng.physics().OverlapSphere({3, 1, 3}, 8));
}
BENCHMARK(BM_OverlapSphere)->Arg(500);

// The physics phase of one frame: sync and trigger search.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine eng;
  BuildLevel(eng, static_cast<int>(state.range(0)));
  for (auto _ : state) eng.physics().Step(1.f / 60);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(500);

// One character move along the ground, with gravity, among the crates.
void BM_CharacterMove(benchmark::State& state) {
  engine::Engine eng;
  auto& cc = BuildLevel(eng, static_cast<int>(state.range(0)));
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    cc.Move(Vec3(std::sin(t) * 0.08f, -0.02f, std::cos(t) * 0.08f));
  }
}
BENCHMARK(BM_CharacterMove)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
