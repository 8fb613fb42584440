// What one frame of a hunt costs: level 3 with 50 creatures coming for the player, drawn in a
// 1280 x 720 window at each quality preset (median and 95th percentile of the frames measured,
// as a person would feel them), and stepped headless (CPU time of the game alone).
//
// The window rows take the preset from the settings store ("GraphicsQuality": 0 low, 1 medium,
// 2 high), as the game does at start-up. Under Mesa's software renderer the thread count is
// LP_NUM_THREADS; `taskset -c 0,1` with LP_NUM_THREADS=2 is the two-core phone-class figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/host/frame_host.h"
#include "app/window/window_host.h"
#include "creatures/creature_prefab.h"
#include "engine/engine.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/gameplay/creature_content.h"
#include "game/scene_registry.h"
#include "kits/fps/first_person_player.h"
#include "platform/local_data_folder.h"
#include "platform/recording_url_opener.h"
#include "platform/sqlite_settings_store.h"
#include "session/game_manager.h"

namespace {

constexpr int kLevel = 3;  // a hunt: terrain, trees, huts, creatures and the HUD
constexpr int kCreatures = 50;
constexpr float kDt = 1.f / 60;

std::unique_ptr<engine::Engine> MakeHunt(int preset) {
  auto eng = std::make_unique<engine::Engine>();
  std::string error;
  auto settings = platform::SqliteSettingsStore::Open(":memory:", &error);
  if (settings && preset >= 0) settings->SetInt("GraphicsQuality", preset);
  eng->SetSettings(std::move(settings));
  const auto dir = std::filesystem::temp_directory_path() / "emberwild-render-bench";
  std::filesystem::create_directories(dir);
  eng->SetDataFolder(std::make_shared<platform::LocalDataFolder>(dir.string()));
  eng->SetUrlOpener(std::make_shared<platform::RecordingUrlOpener>());
  game::RegisterScenes(*eng);
  GameManager::ResetForTests();
  GameManager::Instance().CurrentLevel = kLevel;
  eng->StartScene("GamePlay");
  eng->Step(kDt);
  if (!eng->Find("Levels[2].LevelObject"))
    std::fprintf(stderr, "render_bench: level %d did not load (no content beside the program?)\n",
                 kLevel);
  return eng;
}

// The crowd, the game's own creatures of every kind, stands in rows across the field ahead of
// the player, who cannot die, and comes at them: a view full of bodies, trees and ground.
void AddCrowd(engine::Engine& eng) {
  auto* player = eng.FindObjectOfType<fps::FirstPersonPlayer>();
  if (!player) return;
  player->invulnerable = true;
  const engine::Transform& t = player->transform();
  const engine::Vec3 at = t.position();
  const engine::Vec3 forward = t.forward();
  const engine::Vec3 right{forward.z, 0, -forward.x};
  std::vector<engine::Prefab> kinds;
  for (int k = 0; k < game::kCreatureKindCount; ++k)
    kinds.push_back(CreaturePrefab(game::LoadCreatureKind(static_cast<game::CreatureKind>(k))));
  constexpr int kPerRow = 10;
  for (int i = 0; i < kCreatures; ++i) {
    const float across = (static_cast<float>(i % kPerRow) - 4.5f) * 2.5f;
    const float ahead = 14.f + static_cast<float>(i / kPerRow) * 3.f;
    const engine::Vec3 p = at + forward * ahead + right * across;
    eng.activeScene().Instantiate(kinds[static_cast<size_t>(i) % kinds.size()],
                                  {p.x, at.y + 0.3f, p.z}, engine::Quat(1, 0, 0, 0));
  }
}

// CPU time of every thread of the process (the game's and the software renderer's), in ms: the
// work a frame takes, which the machine's other load changes less than the wall clock.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void BM_WindowedHunt(benchmark::State& state) {
  const int preset = static_cast<int>(state.range(0));
  auto eng = MakeHunt(preset);
  app::WindowOptions options;
  options.width = 1280;
  options.height = 720;
  std::string error;
  auto host = app::CreateWindowHost(*eng, options, &error);
  if (!host) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  AddCrowd(*eng);
  for (int i = 0; i < 40; ++i) {  // warm up: shaders, meshes, fonts, the crowd on its feet
    host->PumpEvents(*eng);
    eng->Step(kDt);
    host->EndFrame(*eng);
  }
  std::vector<double> ms;
  const double cpu_start = ProcessCpuMs();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    host->PumpEvents(*eng);
    eng->Step(kDt);
    host->EndFrame(*eng);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  const double cpu_per_frame = (ProcessCpuMs() - cpu_start) / static_cast<double>(ms.size());
  const double median = Percentile(ms, 0.5), p95 = Percentile(ms, 0.95);
  state.counters["cpu_ms_all_threads"] = cpu_per_frame;
  state.counters["median_ms"] = median;
  state.counters["p95_ms"] = p95;
  state.counters["frames"] = static_cast<double>(ms.size());
  static const char* const kNames[] = {"low", "medium", "high"};
  std::printf(
      "hunt frame at %s: median %.2f ms, 95th percentile %.2f ms over %zu frames (CPU of all "
      "threads %.1f ms a frame)\n",
      kNames[std::clamp(preset, 0, 2)], median, p95, ms.size(), cpu_per_frame);
  if (auto* window = dynamic_cast<app::WindowHost*>(host.get())) {
    const engine::gl::FrameStats& s = window->renderStats();
    std::printf(
        "  %dx%d world pixels; %d draw calls (%d instances, %lld triangles), shadow pass %d calls "
        "(%d instances), %d particles\n",
        s.sceneWidth, s.sceneHeight, s.drawCalls, s.instances, s.triangles, s.shadowDrawCalls,
        s.shadowInstances, s.particles);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shadow_calls"] = s.shadowDrawCalls;
  }
  host.reset();
}

void BM_HeadlessHunt(benchmark::State& state) {
  auto eng = MakeHunt(-1);
  AddCrowd(*eng);
  for (int i = 0; i < 40; ++i) eng->Step(kDt);
  for (auto _ : state) eng->Step(kDt);
}

BENCHMARK(BM_WindowedHunt)
    ->ArgName("preset")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HeadlessHunt)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
