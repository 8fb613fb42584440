// The process the crash test kills: the real game on a real data folder, set up as the game
// sets itself up, doing what players do that writes: buying characters, winning levels (the
// save and the win bonus), rewarded videos, the sound toggle and look speed, saving and resetting
// progress. It reports on stdout, one line at a time and unbuffered, so every line it wrote
// before a kill reaches the parent:
//
//   start STATE save=ok|new|reset temps=N bonus=none|paid|dropped
//                                        after start-up (the temporaries still there, what the
//                                        save file check and the win-bonus settlement did)
//   begin OP STATE                       before an operation: the state it must leave behind
//   done OP STATE                        after it, the state as the game now holds it
//   end                                  all operations done
//
// STATE is "level coins unlock0 unlock1 unlock2 muted look".
//
// Usage: ew_crash_child DATA_DIR SEED OPERATIONS [fault]
// "fault" runs one fixed round of every operation (the fault-injection test's scenario) and a
// screenshot write into DATA_DIR, then prints "notices N" (the lines the player was shown).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/persistence.h"
#include "app/window/screenshot.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/notices.h"
#include "engine/process_state.h"
#include "frontend/main_menu.h"
#include "frontend/player_selection.h"
#include "game/frontend/characters.h"
#include "game/scene_registry.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/local_data_folder.h"
#include "platform/settings_keys.h"
#include "platform/settings_transaction.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"

namespace {

using namespace platform::settings;

struct State {
  int level = 1, coins = 0;
  int unlock[3] = {0, 0, 0};
  int muted = 0, look = 100;
  std::string Text() const {
    char line[128];
    std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d", level, coins, unlock[0], unlock[1],
                  unlock[2], muted, look);
    return line;
  }
};

void Say(const std::string& line) {
  const std::string out = line + "\n";
  if (::write(1, out.data(), out.size()) < 0) {
  }
}

class Game {
 public:
  explicit Game(std::string dir) : dir_(std::move(dir)) {}
  ~Game() {
    if (eng_) app::FinishPersistence(*eng_, persistence_);
    persistence_ = {};
    eng_.reset();
    engine::ResetProcessState();
  }

  // Starts as the game does; returns the start line's extras.
  std::string Start() {
    engine::ResetProcessState();
    if (const char* log_file = std::getenv("EW_CRASH_CHILD_LOG")) engine::log::OpenFile(log_file);
    eng_ = std::make_unique<engine::Engine>();
    persistence_ = app::SetUpPersistence(*eng_, dir_);
    // A player who answered the advertising consent question on the first run: the question
    // holds the game's time, and a win must reach its dialog.
    if (kAdsConsent.Get(eng_->settings()) != 4) kAdsConsent.Set(eng_->settings(), 4);
    game::RegisterScenes(*eng_);
    eng_->StartScene("MainMenu");
    Frame();
    int temps = 0;
    for (const auto& name : Names())
      if (platform::LocalDataFolder::IsTemporaryName(name)) ++temps;
    std::string save = "ok";
    if (log_.Contains("Save file modification detected") || log_.Contains("Save file is damaged"))
      save = "reset";
    else if (log_.Contains("New Game Creation Successful"))
      save = "new";
    std::string bonus = "none";
    if (log_.Contains("coins paid: the last run ended")) bonus = "paid";
    if (log_.Contains("coins dropped")) bonus = "dropped";
    return "save=" + save + " temps=" + std::to_string(temps) + " bonus=" + bonus;
  }

  State Now() {
    State s;
    platform::SettingsStore& st = eng_->settings();
    s.level = SaveData::Instance ? SaveData::Instance->Level : 0;
    s.coins = kCoins.Get(st);
    for (int i = 0; i < 3; ++i) s.unlock[i] = kCurrentUnlock.Get(st, i) ? 1 : 0;
    s.muted = kMuted.Get(st) ? 1 : 0;
    s.look = kLookSensitivity.Get(st);
    return s;
  }

  void Frame(int n = 1) {
    // Long frames: nothing here needs fine steps, and the test wants many runs.
    for (int i = 0; i < n; ++i) eng_->Step(0.05f);
  }
  void Go(const char* scene) {
    eng_->LoadScene(scene);
    Frame(2);
  }
  bool Active(const char* name) {
    engine::GameObject* o = eng_->FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }

  void Buy(int index) {
    Go("PlayerSelection");
    auto* selection = eng_->FindObjectOfType<PlayerSelection>();
    if (!selection) return;
    for (int i = 0; i < index; ++i) selection->Next();
    selection->Buy_btn_fun();
  }
  void Reward() {
    Go("MainMenu");
    adsdk::MediationSdk::Instance().OnRewardedVideoReceivedRewardEvent.Emit("unit", "Coins", 100.f);
    Frame();
  }
  void Win(int level) {
    GameManager::Instance().CurrentLevel = level;
    Go("GamePlay");
    for (int i = 0; i < 10 && GameManager::Instance().Objectives > 0; ++i)
      GameManager::Instance().TaskComplete();
    for (int i = 0; i < 200 && !Active("LevelComplete") && !Active("FinalComplete"); ++i) Frame();
    Frame();
  }
  void ResetProgress() {
    Go("MainMenu");
    if (auto* menu = eng_->FindObjectOfType<MainMenu>()) menu->ResetSaveData();
    Frame();
  }
  void Relock() {
    platform::SettingsTransaction relock(eng_->settings());
    kCurrentUnlock.Set(relock, 1, false);
    kCurrentUnlock.Set(relock, 2, false);
    relock.Apply();
  }
  bool Screenshot() {
    std::vector<unsigned char> rgb(64 * 48 * 3, 128);
    std::string error;
    if (app::WritePng(dir_ + "/shot.png", rgb, 64, 48, &error)) return true;
    engine::log::Error("Screenshot: " + error);
    return false;
  }

  engine::Engine& engine() { return *eng_; }

 private:
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec))
      names.push_back(e.path().filename().string());
    return names;
  }

  std::string dir_;
  std::unique_ptr<engine::Engine> eng_;
  app::Persistence persistence_;
  engine::LogCapture log_;
};

enum class Op { Buy, Reward, Win, Mute, Look, Save, Reset, Relock };
const char* Name(Op op) {
  switch (op) {
    case Op::Buy:
      return "buy";
    case Op::Reward:
      return "reward";
    case Op::Win:
      return "win";
    case Op::Mute:
      return "mute";
    case Op::Look:
      return "look";
    case Op::Save:
      return "save";
    case Op::Reset:
      return "reset";
    case Op::Relock:
      return "relock";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: ew_crash_child DATA_DIR SEED OPERATIONS [fault]\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::mt19937 rng(static_cast<unsigned>(std::stoul(argv[2])));
  const int operations = std::stoi(argv[3]);
  const bool fault_round = argc > 4 && std::string(argv[4]) == "fault";
  std::vector<int> prices;
  for (const auto& c : game::ReadCharacters()) prices.push_back(c.price);
  prices.resize(3, 0);

  Game game(dir);
  const std::string extras = game.Start();
  Say("start " + game.Now().Text() + " " + extras);
  std::vector<Op> plan;
  if (fault_round) {
    plan = {Op::Win, Op::Win, Op::Reward, Op::Buy, Op::Mute, Op::Look, Op::Save};
  } else {
    const Op weighted[] = {Op::Win, Op::Win,  Op::Win,  Op::Reward, Op::Reward, Op::Buy,
                           Op::Buy, Op::Mute, Op::Look, Op::Save,   Op::Reset,  Op::Relock};
    for (int i = 0; i < operations; ++i)
      plan.push_back(weighted[rng() % (sizeof weighted / sizeof weighted[0])]);
  }
  for (Op op : plan) {
    State expect = game.Now();
    switch (op) {
      case Op::Buy: {
        int index = -1;
        for (int k = 1; k < 3; ++k)
          if (!expect.unlock[k] && expect.coins >= prices[k]) index = k;
        if (index < 0) {
          op = Op::Reward;  // nothing to buy yet: earn instead
          expect.coins += 100;
          break;
        }
        expect.coins -= prices[index];
        expect.unlock[index] = 1;
        Say(std::string("begin buy ") + expect.Text());
        game.Buy(index);
        Say("done buy " + game.Now().Text());
        continue;
      }
      case Op::Reward:
        expect.coins += 100;
        break;
      case Op::Win:
        expect.coins += 500;
        if (expect.level <= 6) ++expect.level;
        break;
      case Op::Mute:
        expect.muted = !expect.muted;
        break;
      case Op::Look:
        expect.look = 10 + static_cast<int>(rng() % 491);
        break;
      case Op::Save:
        break;
      case Op::Reset:
        expect.level = 1;
        break;
      case Op::Relock:
        expect.unlock[1] = expect.unlock[2] = 0;
        break;
    }
    Say(std::string("begin ") + Name(op) + " " + expect.Text());
    switch (op) {
      case Op::Reward:
        game.Reward();
        break;
      case Op::Win:
        game.Win(std::min(game.Now().level, 6));
        break;
      case Op::Mute:
        kMuted.Toggle(game.engine().settings());
        break;
      case Op::Look:
        kLookSensitivity.Set(game.engine().settings(), expect.look);
        break;
      case Op::Save:
        SaveLoad::SaveProgress();
        break;
      case Op::Reset:
        game.ResetProgress();
        break;
      case Op::Relock:
        game.Relock();
        break;
      case Op::Buy:
        break;
    }
    Say(std::string("done ") + Name(op) + " " + game.Now().Text());
  }
  if (fault_round) {
    game.Screenshot();
    game.Frame(60);  // time for a failed save to be tried again
    Say("notices " + std::to_string(game.engine().notices().history().size()));
  }
  Say("end");
  return 0;
}
