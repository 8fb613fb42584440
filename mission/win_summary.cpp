#include "mission/win_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "mission/game_controller.h"

namespace mission {

namespace {
constexpr engine::Color kLit{1.f, 0.8f, 0.2f, 1};
constexpr engine::Color kUnlit{1, 1, 1, 0.18f};
}  // namespace

std::string MinutesSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

WinFigures ComputeWinFigures(const GameController& controller) {
  WinFigures f;
  const int n = controller.currentLevel;
  if (n < 1 || n > static_cast<int>(controller.Levels.size())) return f;
  const Level_Data& level = controller.Levels[n - 1];
  f.timed = level.isTimeBased;
  f.secondsLeft = static_cast<int>(controller.LevelTime);
  f.brackets = static_cast<int>(level.RewardLevels.size());
  // The reward rule's percentage and bracket: the last bracket that holds it.
  const int limit = level.TimeLimitSeconds();
  const float percent = limit > 0 ? controller.LevelTime / static_cast<float>(limit) * 100.f : 100;
  const int p = static_cast<int>(std::clamp(percent, -1000.f, 1000.f));
  for (int b = 0; b < f.brackets; ++b)
    if (level.RewardLevels[b].MinTime <= p && p <= level.RewardLevels[b].MaxTime) f.reached = b + 1;
  return f;
}

void WinSummary::OnEnable() {
  opened_at_ = engine().time().unscaledTime;
  ShowCoins(0);
  const auto* controller = engine().FindObjectOfType<GameController>();
  const WinFigures f = controller ? ComputeWinFigures(*controller) : WinFigures{};
  if (timeRow) timeRow->SetActive(f.timed);
  if (timeLeftText) timeLeftText->text = MinutesSeconds(f.secondsLeft);
  if (starRow) starRow->SetActive(f.brackets > 0);
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::UiImage* star = stars[i].get()) {
      star->gameObject().SetActive(static_cast<int>(i) < f.brackets);
      star->color = static_cast<int>(i) < f.reached ? kLit : kUnlit;
    }
  if (relayout) relayout();
}

void WinSummary::OnUpdate() {
  if (shown_ >= coins) return;
  const double t = engine().time().unscaledTime - opened_at_;
  const double share = countUpSeconds > 0 ? std::min(1.0, t / countUpSeconds) : 1.0;
  // Eased, so the count slows as it nears the sum.
  const double eased = 1 - (1 - share) * (1 - share);
  ShowCoins(static_cast<int>(std::lround(eased * coins)));
}

void WinSummary::ShowCoins(int value) {
  shown_ = value;
  if (coinsText) coinsText->text = "+" + std::to_string(value);
}

}  // namespace mission
