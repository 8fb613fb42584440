// The cost of the engine's per-frame dispatch against its lower bound: a plain loop of virtual
// calls over the same objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace {

struct Counter : engine::Component {
  int n = 0;
  void OnUpdate() override { benchmark::DoNotOptimize(++n); }
};

void Populate(engine::Engine& eng, int count) {
  eng.RegisterScene("Bench", [count](engine::Scene& s) {
    for (int i = 0; i < count; ++i) s.CreateObject("o").AddComponent<Counter>();
  });
  eng.StartScene("Bench");
  eng.Step(1.f / 60);  // every component starts
}

// One engine frame; the per-item figure is the cost per component per frame.
void BM_EngineFrame(benchmark::State& state) {
  engine::Engine eng;
  Populate(eng, static_cast<int>(state.range(0)));
  for (auto _ : state) eng.Step(1.f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The lower bound: the frame step of the same components as a plain loop of virtual calls (the
// components override no other per-frame hook, so the frame visits them in no other pass).
void BM_PlainVirtualLoop(benchmark::State& state) {
  engine::Engine eng;
  Populate(eng, static_cast<int>(state.range(0)));
  std::vector<engine::Component*> all;
  for (auto& o : eng.activeScene().objects())
    for (auto& c : o->components()) all.push_back(c.get());
  for (auto _ : state)
    for (engine::Component* c : all) c->OnUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
