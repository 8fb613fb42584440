#pragma once
// A small hand-built mission scene for the controller's tests: a few characters, a few levels
// with plain worlds, spawn points and finish-point volumes, the HUD objects the controller
// drives and the sound objects, all named so a failing test says what it looked at.
//
//   Players: P0, P1, ...  (CharacterController; controls C0, C1, ...)
//   Level i: world W<i> with spawn S<i> (at x = 10 i, yaw 90 i), finish points F<i>_<k>,
//            secondary spawns S<i>_<j>
//   HUD: Timer/Timer_txt, InstructionText, LevelComplete, FinalComplete, LevelFailed,
//        ReasonObject/GameOverLogo/GameOverText, GameExit, PauseMenu, HelpScreen, LoadingScreen
//   Sounds: SFXController with BGMusicLoops[0] and CountDown
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scene_registry.h"
#include "mission/finish_point.h"
#include "mission/game_controller.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/game_fixture.h"

namespace mission_test {

struct LevelSpec {
  int objectives = 1;
  bool finishPoints = true;               // every objective gets a finish point
  std::vector<std::string> instructions;  // default "Objective <k>"
  bool timed = false;
  int minutes = 0;
  int seconds = 0;
  bool reward = false;
  std::vector<Reward_Data> brackets;
  int primary = 0;
  bool enableSecondary = false;
  std::vector<int> secondary;
};

struct MissionSpec {
  int players = 3;
  std::vector<LevelSpec> levels{LevelSpec{}};
  int playable = 6;
  float winDelay = 0;
  float looseDelay = 0;
  bool reasonBased = false;
  std::vector<GameOver> states;
  bool sfxController = true;
};

inline Reward_Data Bracket(int min, int max, int amount, RewardTypes type = RewardTypes::Coins) {
  Reward_Data b;
  b.MinTime = min;
  b.MaxTime = max;
  b.RewardInfo.push_back({type, amount});
  return b;
}

class MissionTest : public testing_support::GameFixture {
 protected:
  static constexpr const char* kScene = "MissionTest";

  // Builds the scene from `desc` and runs its first frame (the controller's start step).
  void Start(const MissionSpec& desc) {
    spec_ = desc;
    if (!registered_) {
      game::RegisterScenes(*eng);
      eng->RegisterScene(kScene, [this](engine::Scene& s) { Build(s); });
      registered_ = true;
    }
    eng->StartScene(kScene);
    Frame();
  }

  GameController& Controller() {
    return *eng->FindWithTag("GameController")->GetComponent<GameController>();
  }
  bool Gone(const std::string& name) const { return Obj(name) == nullptr; }
  engine::CanvasGroup& Controls(int i) const {
    return *Obj("C" + std::to_string(i))->GetComponent<engine::CanvasGroup>();
  }
  engine::Vec3 PositionOf(const std::string& name) const {
    return Obj(name)->transform().position();
  }
  std::string SaveFile() const {
    std::ifstream in(data_dir / "SavedGame.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A session that was initialised earlier in the process, with `level` levels unlocked.
  static void Unlocked(int level) {
    GameManager::Instance().Initialized = true;
    SaveData::Instance = std::make_shared<SaveData>(level, 0, false);
  }
  // Walks the controlled character into a finish point (the physics phase reports the entry).
  void WalkInto(const std::string& finish_point) {
    engine::GameObject* player = Controller().PlayerMain.get();
    ASSERT_NE(player, nullptr);
    player->transform().SetPosition(PositionOf(finish_point));
    Frame();
  }

 private:
  static engine::GameObject& Plain(engine::Scene& s, const std::string& name,
                                   engine::GameObject* parent = nullptr) {
    return s.CreateObject(name, parent);
  }
  template <class T>
  static T& With(engine::Scene& s, const std::string& name, engine::GameObject* parent = nullptr) {
    return s.CreateObject(name, parent).AddComponent<T>();
  }

  void Build(engine::Scene& s) {
    auto& root = s.CreateObject("GameController");
    root.tag = "GameController";
    GameController& c = root.AddComponent<GameController>();
    c.PreviousScene = Scenes::MainMenu;
    c.NextScene = Scenes::GamePlay;
    c.GameWinDelay = spec_.winDelay;
    c.GameLooseDelay = spec_.looseDelay;
    c.ReasonBased = spec_.reasonBased;
    c.States = spec_.states;
    c.PlayableLevels = spec_.playable;

    if (spec_.sfxController) {
      auto& sfx = Plain(s, "SFXController");
      sfx.transform().SetLocalPosition({1, 2, 3});
      auto& music = Plain(s, "BGMusicLoops[0]", &sfx);
      music.AddComponent<engine::AudioSource>().clip = "music_loop";
      c.SFX_Elements.BGMusicLoops.emplace_back(music);
      auto& countdown = Plain(s, "CountDown", &sfx);
      countdown.AddComponent<engine::AudioSource>().clip = "countdown";
      countdown.SetActive(false);
      c.SFX_Elements.CountDown = &countdown;
    }
    c.SFX_Elements.LevelCompleteSFX = "win";
    c.SFX_Elements.LevelFailedSFX = "fail";

    Game_Dialogues& d = c.Game_Elements;
    auto& timer = Plain(s, "Timer");
    d.Timer = &timer;
    d.Timer_txt = &With<engine::UiText>(s, "Timer_txt", &timer);
    d.InstructionText = &With<engine::UiText>(s, "InstructionText");
    for (auto [field, name] : {std::pair{&d.LevelComplete, "LevelComplete"},
                               {&d.FinalComplete, "FinalComplete"},
                               {&d.LevelFailed, "LevelFailed"},
                               {&d.GameExit, "GameExit"},
                               {&d.PauseMenu, "PauseMenu"},
                               {&d.HelpScreen, "HelpScreen"},
                               {&d.LoadingScreen, "LoadingScreen"}})
      *field = &Plain(s, name);
    auto& reason = Plain(s, "ReasonObject", d.LevelFailed.get());
    reason.SetActive(false);
    d.ReasonObject = &reason;
    d.GameOverLogo = &With<engine::UiImage>(s, "GameOverLogo", &reason);
    d.GameOverText = &With<engine::UiText>(s, "GameOverText", &reason);

    for (int i = 0; i < spec_.players; ++i) {
      auto& p = Plain(s, "P" + std::to_string(i));
      p.AddComponent<engine::CharacterController>();
      auto& controls = With<engine::CanvasGroup>(s, "C" + std::to_string(i));
      c.Players.push_back({&p, &controls});
    }

    for (size_t i = 0; i < spec_.levels.size(); ++i) {
      const LevelSpec& ls = spec_.levels[i];
      const std::string n = std::to_string(i);
      Level_Data level;
      auto& world = Plain(s, "W" + n);
      world.transform().SetLocalPosition({0, -100.f * static_cast<float>(i), 0});
      level.LevelObject = &world;
      auto& spawn = Plain(s, "S" + n, &world);
      spawn.transform().SetPosition({10.f * static_cast<float>(i), 0, 0});
      spawn.transform().SetRotation(engine::FromEuler(0, 90.f * static_cast<float>(i)));
      level.PrimaryPlayer = {ls.primary, &spawn};
      level.EnableSecondarySpawns = ls.enableSecondary;
      for (size_t j = 0; j < ls.secondary.size(); ++j) {
        auto& sp = Plain(s, "S" + n + "_" + std::to_string(j), &world);
        sp.transform().SetPosition({-5.f - static_cast<float>(j), 0, 7});
        level.SecondaryPlayers.push_back({ls.secondary[j], &sp});
      }
      for (int k = 0; k < ls.objectives; ++k) {
        Objectives_Info objective;
        objective.Instruction = k < static_cast<int>(ls.instructions.size())
                                    ? ls.instructions[k]
                                    : "Objective " + std::to_string(k + 1);
        if (ls.finishPoints) {
          auto& fp = Plain(s, "F" + n + "_" + std::to_string(k), &world);
          fp.transform().SetPosition({20.f * static_cast<float>(k + 1), 0, 30});
          fp.AddComponentWith<engine::Collider>([](engine::Collider& col) {
            col.size = {3, 3, 3};
            col.center = {0, 1.5f, 0};
            col.isTrigger = true;
          });
          fp.AddComponent<FinishPoint>();
          objective.FinishPoint = &fp;
        }
        level.Objectives.push_back(objective);
      }
      level.isTimeBased = ls.timed;
      level.Minutes = ls.minutes;
      level.Seconds = ls.seconds;
      level.GiveReward = ls.reward;
      level.RewardLevels = ls.brackets;
      c.Levels.push_back(level);
    }
  }

  MissionSpec spec_;
  bool registered_ = false;
};

}  // namespace mission_test
