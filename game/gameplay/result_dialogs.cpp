#include "game/gameplay/result_dialogs.h"

#include <string>

#include "ads/ad_scene_objects.h"
#include "ads/ads_coins_onwin.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/column_dialog.h"
#include "game/frontend/widgets.h"
#include "mission/game_controller.h"
#include "mission/win_summary.h"

namespace game {

namespace {

namespace ui = frontend_ui;
using engine::GameObject;
using layout::Box;
using layout::Frame;

constexpr int kStars = 3;

// The figures of a win, above its buttons.
void AddWinFigures(engine::Scene& scene, ui::ColumnDialog& dialog, bool final_level,
                   const std::string& prefix) {
  GameObject& root = dialog.root();
  const int order = dialog.contentOrder();
  if (final_level)
    dialog.Line("FinalCompleteText", "Every level is complete.", 30, ui::colors::kText);

  GameObject& time_row = scene.CreateObject(prefix + "TimeLeft", &root);
  auto& clock =
      ui::Image(scene, &time_row, prefix + "TimeIcon", {}, "clock", ui::colors::kMuted, order);
  auto& time_label = ui::Text(scene, &time_row, prefix + "TimeLabel", {}, "Time left", 0.03f,
                              ui::colors::kMuted, engine::TextAlign::Left, order);
  auto& time_value = ui::Text(scene, &time_row, prefix + "TimeLeftText", {}, "00:00", 0.03f,
                              ui::colors::kText, engine::TextAlign::Right, order);
  dialog.Row(
      44,
      [clock = &clock, label = &time_label, value = &time_value](const Frame& f, const Box& b) {
        const float u = f.u(), icon = 34 * u;
        const Box line = Box::Centred(b.cx(), b.cy(), std::min(b.w, 360 * u), b.h);
        layout::Put(clock, f, {line.x, line.cy() - icon / 2, icon, icon});
        layout::PutText(label, f, {line.x + icon + 12 * u, line.y, line.w * 0.5f, line.h}, 30 * u);
        layout::PutText(value, f, {line.cx(), line.y, line.w / 2, line.h}, 34 * u);
      },
      &time_row);

  GameObject& star_row = scene.CreateObject(prefix + "Stars", &root);
  std::vector<engine::Ref<engine::UiImage>> stars;
  for (int i = 0; i < kStars; ++i)
    stars.emplace_back(ui::Image(scene, &star_row, prefix + "Star[" + std::to_string(i) + "]", {},
                                 "star", ui::colors::kGold, order));
  dialog.Row(
      64,
      [stars](const Frame& f, const Box& b) {
        const float side = b.h, gap = 14 * f.u();
        const float w = kStars * side + (kStars - 1) * gap;
        for (int i = 0; i < kStars; ++i)
          layout::Put(stars[i].get(), f,
                      {b.cx() - w / 2 + static_cast<float>(i) * (side + gap), b.y, side, side});
      },
      &star_row);

  GameObject& coin_row = scene.CreateObject(prefix + "CoinsEarned", &root);
  auto& coin =
      ui::Image(scene, &coin_row, prefix + "CoinIcon", {}, "coin", ui::colors::kGold, order);
  auto& coins = ui::Text(scene, &coin_row, prefix + "CoinsEarnedText", {}, "+0", 0.04f,
                         ui::colors::kGold, engine::TextAlign::Left, order);
  dialog.Row(52, [coin = &coin, coins = &coins](const Frame& f, const Box& b) {
    const float u = f.u(), icon = 42 * u, w = 200 * u;
    const float x = b.cx() - w / 2;
    layout::Put(coin, f, {x, b.cy() - icon / 2, icon, icon});
    layout::PutText(coins, f, {x + icon + 10 * u, b.y, w - icon - 10 * u, b.h}, 44 * u);
  });

  root.AddComponentWith<mission::WinSummary>([&](mission::WinSummary& s) {
    s.timeRow = engine::Ref<GameObject>(time_row);
    s.timeLeftText = engine::Ref<engine::UiText>(time_value);
    s.starRow = engine::Ref<GameObject>(star_row);
    s.stars = stars;
    s.coinsText = engine::Ref<engine::UiText>(coins);
    s.coins = adsCoins_onwin::kBonusCoins;
  });
}

}  // namespace

void BuildResultDialogs(engine::Scene& scene, GameObject& hud, GameController& controller,
                        int order, Game_Dialogues& d) {
  using C = GameController;
  // A separate name for the figures of each win dialog, so scripts tell them apart.
  for (const bool final_level : {false, true}) {
    ui::ColumnDialog dialog(scene, &hud, final_level ? "FinalComplete" : "LevelComplete",
                            final_level ? "The wilds are yours" : "Level complete",
                            ui::colors::kGold, order);
    AddWinFigures(scene, dialog, final_level, final_level ? "Final" : "");
    if (!final_level)
      dialog.Button("NextLevel", "Next level", ui::colors::kGreen,
                    ui::Bind(controller, &C::NextLevel));
    dialog.Button("RetryLevel", "Play again", final_level ? ui::colors::kGreen : ui::colors::kSlate,
                  ui::Bind(controller, &C::RetryLevel));
    dialog.Button("MainMenu", "Main menu", ui::colors::kSlate, ui::Bind(controller, &C::MainMenu));
    AddWinBonus(dialog.root());
    std::function<void()> relayout = dialog.Finish(scene);
    if (auto* summary = dialog.root().GetComponent<mission::WinSummary>())
      summary->relayout = relayout;
    (final_level ? d.FinalComplete : d.LevelComplete) = &dialog.root();
  }

  ui::ColumnDialog failed(scene, &hud, "LevelFailed", "Level failed", ui::colors::kRed, order);
  GameObject& reason = scene.CreateObject("ReasonObject", &failed.root());
  auto& logo =
      ui::Image(scene, &reason, "GameOverLogo", {}, "", ui::colors::kRed, failed.contentOrder());
  auto& text = ui::Text(scene, &reason, "GameOverText", {}, "", 0.03f, ui::colors::kText,
                        engine::TextAlign::Center, failed.contentOrder());
  failed.Row(124, [logo = &logo, text = &text](const Frame& f, const Box& b) {
    const float u = f.u(), icon = 52 * u;
    layout::Put(logo, f, {b.cx() - icon / 2, b.y, icon, icon});
    layout::PutText(text, f, {b.x, b.y + icon + 8 * u, b.w, b.h - icon - 8 * u}, 28 * u);
  });
  reason.SetActive(false);
  failed.Button("RetryLevel", "Try again", ui::colors::kGreen,
                ui::Bind(controller, &C::RetryLevel));
  failed.Button("MainMenu", "Main menu", ui::colors::kSlate, ui::Bind(controller, &C::MainMenu));
  failed.Finish(scene);
  d.LevelFailed = &failed.root();
  d.ReasonObject = &reason;
  d.GameOverLogo = &logo;
  d.GameOverText = &text;

  for (GameObject* o : {d.LevelComplete.get(), d.FinalComplete.get(), d.LevelFailed.get()})
    if (o) o->SetActive(false);
}

}  // namespace game
