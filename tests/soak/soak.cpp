// An hour of play without a pause, headless: the bot's usual run from the splash, every level
// played to its end by the mission bot, and stretches of random taps, keys, moves and looks in
// every scene, on a real data folder. It must not crash, and what the process holds at its peak
// at the end must stay within 5 % of its peak at minute 5: by then every scene and level has
// been built once, so anything more is memory the game keeps piling up (the developer log and
// the audio history are bounded, the scenes are rebuilt from scratch).
//
// Usage: ew_soak [MINUTES] [SEED]   (default 60 minutes of frame time)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/persistence.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "game/autoplay/autoplay.h"
#include "game/scene_registry.h"
#include "platform/recording_url_opener.h"
#include "session/game_manager.h"

namespace {

constexpr float kDt = 1.f / 60;

// Kilobytes of the process's resident memory: now, and at its peak so far.
struct Memory {
  long rss = 0, peak = 0;
};
Memory ReadMemory() {
  Memory m;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) m.rss = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) m.peak = std::atol(line.c_str() + 6);
  }
  return m;
}

class Soak {
 public:
  Soak(double minutes, unsigned seed) : limit_(minutes * 60), rng_(seed) {
    char pattern[] = "/tmp/ew-soak-XXXXXX";
    dir_ = ::mkdtemp(pattern) ? pattern : "/tmp/ew-soak";
    seed_ = seed;
    Launch();
  }
  ~Soak() {
    app::FinishPersistence(*eng_, persistence_);
    persistence_ = {};
    eng_.reset();
    engine::ResetProcessState();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  int Run() {
    // The tour first: every scene and level once, so minute 5 has seen them all.
    for (const char* scene : {"SplashScreen", "MainMenu", "PlayerSelection", "LevelSelection"}) {
      eng_->StartScene(scene);
      Random(8);
    }
    for (int level = 1; level <= 6; ++level) {
      GameManager::Instance().CurrentLevel = level;
      eng_->StartScene("GamePlay");
      Random(8);
    }
    for (int cycle = 0; Now() < limit_; ++cycle) {
      eng_->StartScene("SplashScreen");
      Bot(true, 600);
      GameManager::Instance().CurrentLevel = 1 + cycle % 6;
      eng_->StartScene("GamePlay");
      Bot(false, 600);
      const char* scenes[] = {"MainMenu", "PlayerSelection", "LevelSelection", "GamePlay"};
      GameManager::Instance().CurrentLevel = 1 + static_cast<int>(rng_() % 6);
      eng_->StartScene(scenes[rng_() % 4]);
      Random(40);
    }
    const Memory end = ReadMemory();
    const double growth = at5_.peak ? 100.0 * (end.peak - at5_.peak) / at5_.peak : 0;
    std::fprintf(
        stderr,
        "soak: %.0f minutes of frame time, %ld frames, %d bot runs (%d won), %d levels played "
        "to the end, %ld random inputs, %d restarts after a quit, %zu log lines\n",
        Now() / 60, frames_, runs_, wins_, levels_, inputs_, launches_,
        engine::log::LinesWritten());
    std::fprintf(
        stderr, "soak: peak RSS %ld KB at minute 5, %ld KB at the end (%+.1f %%); RSS now %ld KB\n",
        at5_.peak, end.peak, growth, end.rss);
    for (size_t i = 0; i<minutes_.size(); i += minutes_.size()> 20 ? 5 : 1)
      std::fprintf(stderr, "soak:   minute %zu: RSS %ld KB, peak %ld KB\n", i + 1, minutes_[i].rss,
                   minutes_[i].peak);
    if (growth > 5.0) {
      std::fprintf(stderr, "soak: FAIL: the peak grew by more than 5 %% after minute 5\n");
      return 1;
    }
    return 0;
  }

 private:
  double Now() const { return before_ + eng_->time().unscaledTime; }

  // A new process, as when the player starts the game again.
  void Launch() {
    if (eng_) {
      before_ += eng_->time().unscaledTime;
      app::FinishPersistence(*eng_, persistence_);
      persistence_ = {};
      eng_.reset();
      ++launches_;
    }
    engine::ResetProcessState();
    if (const char* log_file = std::getenv("EW_SOAK_LOG")) engine::log::OpenFile(log_file);
    eng_ = std::make_unique<engine::Engine>(engine::EngineConfig{seed_ + launches_});
    persistence_ = app::SetUpPersistence(*eng_, dir_);
    // The main menu's links are tapped too; nothing is opened.
    eng_->SetUrlOpener(std::make_shared<platform::RecordingUrlOpener>());
    game::RegisterScenes(*eng_);
    eng_->StartScene("SplashScreen");
  }

  void Frame() {
    eng_->Step(kDt);
    ++frames_;
    const int minute = static_cast<int>(Now() / 60);
    if (minute > static_cast<int>(minutes_.size()) - 1 && minute >= 1) {
      minutes_.push_back(ReadMemory());
      if (minutes_.size() == 5) at5_ = minutes_.back();
    }
    // The main menu's quit (a random tap may find it): the player starts the game again.
    if (eng_->quitRequested()) Launch();
  }

  // The bot until it is done, or `seconds` of frames.
  void Bot(bool from_splash, double seconds) {
    game::Autoplay bot(from_splash);
    ++runs_;
    const double until = Now() + seconds;
    const int launches = launches_;
    while (!bot.done() && Now() < until && Now() < limit_ && launches == launches_) {
      bot.BeforeFrame(*eng_);
      Frame();
    }
    if (bot.done() && bot.exitCode() == 0) ++wins_;
    if (!from_splash && bot.done()) ++levels_;
  }

  // Random taps, keys, moves and looks for `seconds` of frames.
  void Random(double seconds) {
    static const char* keys[] = {"Escape", "Space", "W", "A", "S", "D", "G",      "O",
                                 "R",      "Q",     "E", "C", "1", "2", "AC Back"};
    std::uniform_real_distribution<float> x(0, 1);
    const double until = Now() + seconds;
    while (Now() < until && Now() < limit_) {
      engine::Input& in = eng_->input();  // a quit may have started a new process
      switch (rng_() % 8) {
        case 0:
        case 1:
          in.QueueTap({x(rng_) * eng_->screen().width, x(rng_) * eng_->screen().height});
          break;
        case 2:
          in.QueueKeyTap(keys[rng_() % (sizeof keys / sizeof keys[0])]);
          break;
        case 3:
          in.SetMove({x(rng_) * 2 - 1, x(rng_) * 2 - 1});
          break;
        case 4:
          in.AddLook({x(rng_) * 40 - 20, x(rng_) * 20 - 10});
          break;
        case 5:
          in.QueuePointerButton(0, rng_() % 2 == 0,
                                {x(rng_) * eng_->screen().width, x(rng_) * eng_->screen().height});
          break;
        default:
          break;
      }
      ++inputs_;
      // A frozen result dialog (time scale 0) waits for a tap like any other screen.
      for (int i = 0; i < 6; ++i) Frame();
    }
    eng_->input().SetMove({0, 0});
  }

  double limit_;
  double before_ = 0;  // frame time of the processes before this one
  unsigned seed_ = 1;
  int launches_ = 0;
  std::mt19937 rng_;
  std::string dir_;
  std::unique_ptr<engine::Engine> eng_;
  app::Persistence persistence_;
  std::vector<Memory> minutes_;
  Memory at5_;
  long frames_ = 0, inputs_ = 0;
  int runs_ = 0, wins_ = 0, levels_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : 60;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
  // The bot narrates every scene it passes; an hour of that says nothing the summary does not.
  if (!std::freopen("/dev/null", "w", stdout)) return 2;
  Soak soak(minutes, seed);
  return soak.Run();
}
