// The running level of the mission controller: objectives in order, the countdown, the level
// check after every report, rewards, the end-of-level routine and the HUD's buttons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ads/ad_manager.h"
#include "ads/ads_coins_onwin.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "mission/game_controller.h"
#include "session/game_manager.h"
#include "session/reward_types.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "session/win_bonus.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// An advertisement is never a reason to hold up the game: without a controller the request
// is logged and dropped.
void ShowInterstitial() {
  if (AdManager* ads = AdManager::Require("ShowInterstitial")) ads->ShowInterstitial();
}

}  // namespace

// --- Objective sequence ---------------------------------------------------------------------

void GameController::ActivateFinishPoint() {
  std::vector<Objectives_Info>& objectives = CurrentLevelData().Objectives;
  const int count = static_cast<int>(objectives.size());
  const int k = FinishCount;
  if (count == 0) return;
  if (k == 0) {
    SetActive(objectives[0].FinishPoint, true);
    ShowInstruction();
  } else if (k >= count) {
    SetActive(objectives[count - 1].FinishPoint, false);
  } else {
    SetActive(objectives[k - 1].FinishPoint, false);
    SetActive(objectives[k].FinishPoint, true);
    ShowInstruction();
  }
}

void GameController::ShowInstruction() {
  std::vector<Objectives_Info>& objectives = CurrentLevelData().Objectives;
  if (FinishCount < 0 || FinishCount >= static_cast<int>(objectives.size())) return;
  if (engine::UiText* text = Game_Elements.InstructionText.get())
    text->text = objectives[FinishCount].Instruction;
  FinishCount += 1;
}

int GameController::CurrentObjectiveOf(const engine::GameObject& finishPoint) const {
  const GameManager& session = GameManager::Instance();
  if (session.IsLoose() || session.Objectives < 1) return 0;
  if (currentLevel < 1 || currentLevel > static_cast<int>(Levels.size())) return 0;
  const std::vector<Objectives_Info>& objectives = Levels[currentLevel - 1].Objectives;
  const int k = FinishCount;
  if (k < 1 || k > static_cast<int>(objectives.size())) return 0;
  return objectives[k - 1].FinishPoint.get() == &finishPoint ? k : 0;
}

// --- Countdown --------------------------------------------------------------------------------

void GameController::GameTimer() {
  if (TimerPaused) return;
  GameManager& session = GameManager::Instance();
  // Never below 0: a level whose time limit is 0 is lost on its first step.
  if (LevelTime >= 0 && !session.IsLoose() && session.Objectives >= 1)
    LevelTime = std::max(0.f, LevelTime - 1);

  const int whole = static_cast<int>(LevelTime);
  minutes = whole / 60;
  seconds = whole % 60;
  time = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  engine::UiText* text = Game_Elements.Timer_txt.get();
  if (text) text->text = *time;

  if (LevelTime > 0 && LevelTime <= 15) {
    if (text) text->color = engine::Color::Red();
    SetActive(SFX_Elements.CountDown, true);
    if (session.Objectives <= 0) SetActive(SFX_Elements.CountDown, false);
    return;
  }
  if (LevelTime == 0 && !session.IsLoose() && session.Objectives >= 1) {
    SetActive(SFX_Elements.CountDown, false);
    session.GameLoose(0);
  }
}

// --- Level check --------------------------------------------------------------------------------

void GameController::OnLevelCheck(int reasonIndex) {
  GameManager& session = GameManager::Instance();
  ObjectivesLeft = session.Objectives;
  Level_Data& level = CurrentLevelData();

  if (session.Objectives >= 1 && !session.IsLoose()) {
    if (!level.Objectives.empty())
      ActivateFinishPoint();
    else
      engine::log::Warning("No Objectives have been defined in the inspector !");
    return;
  }
  if (session.Objectives >= 1 && session.IsLoose()) {
    DisableAudio();
    if (ReasonBased) SetGameOverReason(reasonIndex);
    PlayOnce(SFX_Elements.LevelFailedSFX);
    StartRoutine(OnLevelStatus());
    return;
  }
  if (session.Objectives == 0) {
    if (!level.Objectives.empty())
      ActivateFinishPoint();
    else
      engine::log::Warning("No Objectives have been defined in the inspector !");
    if (level.GiveReward) GiveRewards();
    DisableAudio();
    PlayOnce(SFX_Elements.LevelCompleteSFX);
    StartRoutine(OnLevelStatus());
  }
}

void GameController::PlayOnce(const std::string& clip) {
  if (clip.empty()) return;
  if (engine::GameObject* fx = FX_AudioSource.get())
    if (auto* source = fx->GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void GameController::DisableAudio() {
  for (auto& music : SFX_Elements.BGMusicLoops) SetActive(music, false);
}

void GameController::SetGameOverReason(int reasonIndex) {
  if (!States.empty() && reasonIndex >= 0 && reasonIndex < static_cast<int>(States.size())) {
    SetActive(Game_Elements.ReasonObject, true);
    if (engine::UiImage* logo = Game_Elements.GameOverLogo.get())
      logo->sprite = States[reasonIndex].Icon;
    if (engine::UiText* text = Game_Elements.GameOverText.get())
      text->text = States[reasonIndex].Reason;
    return;
  }
  engine::log::Error("Game over reason for index " + std::to_string(reasonIndex) +
                     " does not exist !");
}

// --- Rewards ------------------------------------------------------------------------------------

int GameController::CalculateRewardAmount(int index) {
  Level_Data& level = CurrentLevelData();
  const int limit = level.TimeLimitSeconds();
  // A level without a time limit has all of it left.
  TimePerct = limit > 0 ? LevelTime / static_cast<float>(limit) * 100.f : 100.f;
  // Truncated toward zero; kept in range first, so a stray value cannot overflow the cast.
  const int p = static_cast<int>(std::clamp(TimePerct, -1000.f, 1000.f));
  for (size_t b = 0; b < level.RewardLevels.size(); ++b) {
    const Reward_Data& bracket = level.RewardLevels[b];
    if (bracket.MinTime > p || p > bracket.MaxTime) continue;
    if (index < 0 || index >= static_cast<int>(bracket.RewardInfo.size())) {
      engine::log::Warning("Reward bracket " + std::to_string(b) + " has no reward #" +
                           std::to_string(index) + " !");
      continue;
    }
    reward = bracket.RewardInfo[index].RewardAmount;
  }
  return reward;
}

void GameController::GiveRewards() {
  Level_Data& level = CurrentLevelData();
  // Every bracket lists the same rewards in the same order, so the first bracket names them.
  if (level.RewardLevels.empty() || level.RewardLevels.front().RewardInfo.empty()) {
    engine::log::Error("No rewards have been defined in the inspector !");
    return;
  }
  const std::vector<Reward_Info> entries = level.RewardLevels.front().RewardInfo;
  for (size_t i = 0; i < entries.size(); ++i) {
    const RewardTypes type = entries[i].RewardType;
    if (type != RewardTypes::Coins && type != RewardTypes::Other) continue;
    Rewardamount = CalculateRewardAmount(static_cast<int>(i));
    engine::log::Info("Reward # " + std::to_string(i) + "-> " + std::to_string(Rewardamount) + " " +
                      std::string(ToString(type)));
  }
}

// --- End of the level ---------------------------------------------------------------------------

engine::Routine GameController::OnLevelStatus() {
  // A level has been played: from now on the ad server may fill interstitials.
  if (AdManager* ads = AdManager::Get()) ads->LevelPlayed();
  CancelInvoke();
  GameManager::Instance().PauseTimer();
  SetActive(SFX_Elements.CountDown, false);
  if (GameManager::Instance().IsLoose()) {
    co_await engine::WaitForSeconds{GameLooseDelay};
    SetActive(Game_Elements.LevelFailed, true);
  } else {
    engine::GameObject* dialog =
        (currentLevel == PlayableLevels ? Game_Elements.FinalComplete : Game_Elements.LevelComplete)
            .get();
    OweWinBonus(dialog);
    UpdateLevel();
    co_await engine::WaitForSeconds{GameWinDelay};
    if (dialog) dialog->SetActive(true);
  }
  co_await engine::WaitForSeconds{2};
  engine().SetTimeScale(0);
  ShowInterstitial();
}

void GameController::OweWinBonus(engine::GameObject* dialog) {
  // Only a dialog that will show now pays: one already up does not show again.
  if (!dialog || dialog->activeSelf()) return;
  auto* bonus = dialog->GetComponentInChildren<adsCoins_onwin>(true);
  if (!bonus || !bonus->enabled() || !bonus->gameObject().activeSelf()) return;
  const SaveData* progress = SaveData::Instance.get();
  const bool saves = progress && currentLevel == progress->Level;
  win_bonus::Owe(engine().settings(), adsCoins_onwin::kBonusCoins, saves ? currentLevel + 1 : 0);
}

void GameController::UpdateLevel() {
  SaveData* progress = SaveData::Instance.get();
  if (!progress) {
    engine::log::Error("No progress record: the won level is not saved");
    return;
  }
  if (currentLevel != progress->Level) return;
  progress->Level = currentLevel + 1;
  SaveLoad::SaveProgress();
}

// --- HUD and dialog buttons ---------------------------------------------------------------------

void GameController::PauseGame() {
  ShowInterstitial();
  engine().SetTimeScale(0);
  engine().audio().SetPaused(true);
}

void GameController::ResumeGame() {
  engine().SetTimeScale(1);
  engine().audio().SetPaused(false);
}

void GameController::RetryLevel() {
  win_bonus::Forgo(engine().settings());
  SetActive(Game_Elements.LoadingScreen, true);
  engine().LoadScene(scene().buildIndex());
}

void GameController::NextLevel() {
  if (currentLevel == PlayableLevels) return;
  GameManager::Instance().CurrentLevel += 1;
  SetActive(Game_Elements.LoadingScreen, true);
  LoadScene(NextScene);
}

void GameController::MainMenu() {
  win_bonus::Forgo(engine().settings());
  ShowInterstitial();
  SetActive(Game_Elements.LoadingScreen, true);
  LoadScene(PreviousScene);
}
