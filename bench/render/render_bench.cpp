// What one frame of a running level costs: drawn in a 1280 x 720 window (median of the frames
// measured, as a person would feel it), and stepped headless (CPU time of the game alone).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/host/frame_host.h"
#include "app/window/window_host.h"
#include "engine/engine.h"
#include "game/scene_registry.h"
#include "platform/local_data_folder.h"
#include "platform/recording_url_opener.h"
#include "platform/sqlite_settings_store.h"
#include "session/game_manager.h"

namespace {

constexpr int kLevel = 3;  // a hunt: terrain, trees, huts, creatures and the HUD

std::unique_ptr<engine::Engine> MakeLevel() {
  auto eng = std::make_unique<engine::Engine>();
  std::string error;
  eng->SetSettings(platform::SqliteSettingsStore::Open(":memory:", &error));
  const auto dir = std::filesystem::temp_directory_path() / "emberwild-render-bench";
  std::filesystem::create_directories(dir);
  eng->SetDataFolder(std::make_shared<platform::LocalDataFolder>(dir.string()));
  eng->SetUrlOpener(std::make_shared<platform::RecordingUrlOpener>());
  game::RegisterScenes(*eng);
  GameManager::ResetForTests();
  GameManager::Instance().CurrentLevel = kLevel;
  eng->StartScene("GamePlay");
  return eng;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_WindowedLevelFrame(benchmark::State& state) {
  auto eng = MakeLevel();
  app::WindowOptions options;
  options.width = 1280;
  options.height = 720;
  std::string error;
  auto host = app::CreateWindowHost(*eng, options, &error);
  if (!host) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) {  // warm up: shaders, meshes, fonts
    host->PumpEvents(*eng);
    eng->Step(1.f / 60);
    host->EndFrame(*eng);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    host->PumpEvents(*eng);
    eng->Step(1.f / 60);
    host->EndFrame(*eng);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = Median(ms);
  state.counters["frames"] = static_cast<double>(ms.size());
  host.reset();
}

void BM_HeadlessLevelFrame(benchmark::State& state) {
  auto eng = MakeLevel();
  for (int i = 0; i < 30; ++i) eng->Step(1.f / 60);
  for (auto _ : state) eng->Step(1.f / 60);
}

BENCHMARK(BM_WindowedLevelFrame)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
