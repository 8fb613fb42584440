// What a headless frame of a hunt level costs with N creatures on the field, idle (nobody in
// range) or all chasing the player. The cost a frame should grow with N, not with N squared:
// compare the time per creature between rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/scene.h"
#include "game/scene_registry.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/prefabs.h"
#include "platform/local_data_folder.h"
#include "platform/recording_url_opener.h"
#include "platform/sqlite_settings_store.h"
#include "session/game_manager.h"

namespace {

constexpr int kLevel = 3;  // a hunt: terrain, trees, huts and its own few creatures
constexpr float kDt = 1.f / 60;

std::unique_ptr<engine::Engine> MakeLevel(int creatures, bool chasing) {
  auto eng = std::make_unique<engine::Engine>();
  std::string error;
  eng->SetSettings(platform::SqliteSettingsStore::Open(":memory:", &error));
  const auto dir = std::filesystem::temp_directory_path() / "emberwild-crowd-bench";
  std::filesystem::create_directories(dir);
  eng->SetDataFolder(std::make_shared<platform::LocalDataFolder>(dir.string()));
  eng->SetUrlOpener(std::make_shared<platform::RecordingUrlOpener>());
  game::RegisterScenes(*eng);
  GameManager::ResetForTests();
  GameManager::Instance().CurrentLevel = kLevel;
  eng->StartScene("GamePlay");
  eng->Step(kDt);
  // The player stands at the south end; the creatures fill the field north of it in rows 2 m
  // apart, so those that chase take longer than the run to reach the player.
  if (auto* player = eng->FindObjectOfType<fps::FirstPersonPlayer>()) player->invulnerable = true;
  fps::NpcSpec spec;
  spec.detectRange = chasing ? 1000.f : 0.f;
  constexpr int kPerRow = 40;
  for (int i = 0; i < creatures; ++i) {
    const float x = static_cast<float>(i % kPerRow) * 2.f - 39.f;
    const float z = static_cast<float>(i / kPerRow) * 2.f - 5.f;
    spec.name = "Crowd[" + std::to_string(i) + "]";
    eng->activeScene().Instantiate(fps::NpcPrefab(spec), {x, 0.f, z}, engine::Quat(1, 0, 0, 0));
  }
  for (int i = 0; i < 30; ++i) eng->Step(kDt);  // settle on the ground
  return eng;
}

void CrowdFrame(benchmark::State& state, bool chasing) {
  const int creatures = static_cast<int>(state.range(0));
  auto eng = MakeLevel(creatures, chasing);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) eng->Step(kDt);
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  // What one creature adds to a frame: flat across the rows when the cost grows linearly.
  state.counters["us_per_creature"] =
      us / static_cast<double>(state.iterations()) / static_cast<double>(creatures);
}

void BM_IdleCreatures(benchmark::State& state) {
  CrowdFrame(state, false);
}
void BM_ChasingCreatures(benchmark::State& state) {
  CrowdFrame(state, true);
}

// A fixed number of frames (4 s of play), so the chasing crowd is still on its way when the
// row ends and every row measures the same stretch of the level.
BENCHMARK(BM_IdleCreatures)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChasingCreatures)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
