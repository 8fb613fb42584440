#include "game/gameplay/hud.h"

#include "ads/ad_scene_objects.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "game/frontend/column_dialog.h"
#include "game/frontend/options_dialog.h"
#include "game/frontend/widgets.h"
#include "game/gameplay/combat_hud.h"
#include "game/gameplay/content.h"
#include "game/gameplay/result_dialogs.h"
#include "mission/game_controller.h"
#include "mission/game_exit_on_back.h"

namespace game {

namespace ui = frontend_ui;

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Scene;

// Drawing orders: the HUD, the pause and help panels, the result dialogs, the loading screen.
constexpr int kHudOrder = 10;
constexpr int kPanelOrder = ui::kDialogOrder;
constexpr int kOverPanelOrder = ui::kDialogOrder + 20;
constexpr int kLoadingOrder = ui::kLoadingOrder;

}  // namespace

Game_Dialogues BuildGameplayHud(Scene& scene, GameController& controller,
                                const GameplayContent& content, KillCounterTexts* kills) {
  Game_Dialogues d;
  GameObject& hud = scene.CreateObject("HUD");
  using C = GameController;

  // Between the health on the left and the ammunition on the right (CombatHud lays it out again
  // for an upright screen).
  d.InstructionText = &ui::Text(scene, &hud, "InstructionText", {0.35f, 0.02f, 0.3f, 0.08f}, "",
                                0.03f, ui::colors::kText, engine::TextAlign::Center, kHudOrder);

  auto& timer =
      ui::Panel(scene, &hud, "Timer", {0.82f, 0.02f, 0.16f, 0.08f}, ui::colors::kPanel, kHudOrder);
  d.Timer = &timer.gameObject();
  timer.gameObject().tag = engine::kReadoutTag;
  d.Timer_txt =
      &ui::Text(scene, &timer.gameObject(), "Timer_txt", {0.82f, 0.02f, 0.16f, 0.08f}, "00:00",
                0.05f, ui::colors::kText, engine::TextAlign::Center, kHudOrder + 1);

  // The kill counter of hunt levels.
  if (kills) {
    auto& box = ui::Panel(scene, &hud, "KillCounter", {0.02f, 0.12f, 0.16f, 0.08f},
                          ui::colors::kPanel, kHudOrder);
    kills->panel = &box.gameObject();
    box.gameObject().tag = engine::kReadoutTag;
    ui::Text(scene, kills->panel, "KillsLabel", {0.02f, 0.12f, 0.07f, 0.08f}, "Kills", 0.03f,
             ui::colors::kMuted, engine::TextAlign::Center, kHudOrder + 1);
    kills->counterText =
        &ui::Text(scene, kills->panel, "counterText", {0.09f, 0.12f, 0.04f, 0.08f}, "0", 0.045f,
                  ui::colors::kGold, engine::TextAlign::Right, kHudOrder + 1);
    ui::Text(scene, kills->panel, "KillsSlash", {0.13f, 0.12f, 0.01f, 0.08f}, "/", 0.045f,
             ui::colors::kMuted, engine::TextAlign::Center, kHudOrder + 1);
    kills->TargetText =
        &ui::Text(scene, kills->panel, "TargetText", {0.14f, 0.12f, 0.04f, 0.08f}, "0", 0.045f,
                  ui::colors::kText, engine::TextAlign::Left, kHudOrder + 1);
    kills->RangeText = &ui::Text(scene, &hud, "RangeText", {0.35f, 0.56f, 0.3f, 0.05f}, "", 0.03f,
                                 ui::colors::kText, engine::TextAlign::Center, kHudOrder);
    kills->OutRangeText = &ui::Text(scene, &hud, "OutRangeText", {0.35f, 0.6f, 0.3f, 0.05f}, "",
                                    0.035f, ui::colors::kRed, engine::TextAlign::Center, kHudOrder);
  }

  // Health, ammunition, sights, markers, the wound and the compass.
  BuildCombatHud(scene, hud, kills ? kills->counterText : nullptr);

  // Pause, help and exit panels.
  ui::ColumnDialog pause_dialog(scene, &hud, "PauseMenu", "Paused", ui::colors::kText, kPanelOrder);
  GameObject& pause = pause_dialog.root();
  d.PauseMenu = &pause;
  // The pause button freezes the game and opens this menu; resuming closes it again.
  auto pause_game = ui::Bind(controller, &C::PauseGame);
  auto resume_game = ui::Bind(controller, &C::ResumeGame);
  ui::Button(
      scene, &hud, "PauseGame", {0.02f, 0.02f, 0.08f, 0.08f}, "II", ui::colors::kSlate,
      [pause_game, show = ui::SetActiveAction(pause, true)] {
        pause_game();
        show();
      },
      kHudOrder);
  pause_dialog.Button("ResumeGame", "Resume", ui::colors::kGreen,
                      [resume_game, hide = ui::SetActiveAction(pause, false)] {
                        resume_game();
                        hide();
                      });
  pause_dialog.Button("RetryLevel", "Retry", ui::colors::kSlate,
                      ui::Bind(controller, &C::RetryLevel));
  pause_dialog.Button("MainMenu", "Main menu", ui::colors::kSlate,
                      ui::Bind(controller, &C::MainMenu));

  // Help opens over the pause menu, whose buttons must not show through its frame.
  ui::ColumnDialog help_dialog(scene, &hud, "HelpScreen", "How to play", ui::colors::kGold,
                               kOverPanelOrder, /*opaque_frame=*/true);
  GameObject& help = help_dialog.root();
  d.HelpScreen = &help;
  const std::string help_text = content.HelpText.empty()
                                    ? "Move with the stick, look by dragging, fire with the "
                                      "trigger. Follow the instruction at the top."
                                    : content.HelpText;
  help_dialog.Line("HelpText", help_text, 26, ui::colors::kText, 6);
  help_dialog.Button("HideHelp", "Close", ui::colors::kSlate, ui::SetActiveAction(help, false));
  pause_dialog.Button("ShowHelp", "Help", ui::colors::kSlate, ui::SetActiveAction(help, true));
  // The options open over the pause menu; the game stays paused under them.
  GameObject& options = BuildOptionsDialog(scene, &hud, kOverPanelOrder + 20);
  pause_dialog.Button("OpenOptions", "Options", ui::colors::kSlate,
                      ui::SetActiveAction(options, true));
  pause_dialog.Finish(scene);
  help_dialog.Finish(scene);

  ui::ColumnDialog exit_dialog(scene, &hud, "GameExit", "Leave the mission?", ui::colors::kText,
                               kOverPanelOrder);
  GameObject& exit = exit_dialog.root();
  d.GameExit = &exit;
  exit_dialog.Button("MainMenu", "Main menu", ui::colors::kRed, ui::Bind(controller, &C::MainMenu));
  exit_dialog.Button("HideExit", "Stay", ui::colors::kSlate, ui::SetActiveAction(exit, false));
  exit_dialog.Finish(scene);
  hud.AddComponentWith<mission::GameExitOnBack>(
      [&](mission::GameExitOnBack& b) { b.GameExit = &exit; });

  // Result dialogs: what a win earned, why a loss came.
  BuildResultDialogs(scene, hud, controller, kPanelOrder, d);

  auto& loading =
      ui::Panel(scene, &hud, "LoadingScreen", {0, 0, 1, 1}, ui::colors::kBackdrop, kLoadingOrder);
  d.LoadingScreen = &loading.gameObject();
  ui::Text(scene, &loading.gameObject(), "LoadingText", {0.3f, 0.45f, 0.4f, 0.1f}, "Loading...",
           0.05f, ui::colors::kText, engine::TextAlign::Center, kLoadingOrder + 1);

  for (GameObject* o : {&pause, &help, &exit, &loading.gameObject()}) o->SetActive(false);
  return d;
}

}  // namespace game
