#include "game/gameplay/hud.h"

#include "ads/ad_scene_objects.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "game/frontend/widgets.h"
#include "game/gameplay/combat_hud.h"
#include "game/gameplay/content.h"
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

// `over_panel`: it opens above another dialog, whose buttons must not show through its frame.
// Each dialog is an interface layer of its own: while it is up it holds the pointer, so play
// lets the mouse go to answer it.
GameObject& Dialog(Scene& scene, GameObject* parent, const std::string& name,
                   const std::string& title, engine::Color title_color, int order,
                   bool over_panel = false) {
  auto& dim = ui::Panel(scene, parent, name, {0, 0, 1, 1}, ui::colors::kDim, order);
  GameObject& o = dim.gameObject();
  o.AddComponent<engine::UiLayer>();
  engine::Color frame = ui::colors::kPanel;
  if (over_panel) frame.a = 1;
  ui::Panel(scene, &o, name + "Frame", {0.3f, 0.2f, 0.4f, 0.6f}, frame, order + 1);
  ui::Text(scene, &o, name + "Title", {0.3f, 0.23f, 0.4f, 0.1f}, title, 0.06f, title_color,
           engine::TextAlign::Center, order + 2);
  return o;
}

// The n-th button of a dialog's column.
Rect Row(int n) {
  return {0.38f, 0.4f + 0.1f * static_cast<float>(n), 0.24f, 0.08f};
}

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
  d.Timer_txt =
      &ui::Text(scene, &timer.gameObject(), "Timer_txt", {0.82f, 0.02f, 0.16f, 0.08f}, "00:00",
                0.05f, ui::colors::kText, engine::TextAlign::Center, kHudOrder + 1);

  // The kill counter of hunt levels.
  if (kills) {
    auto& box = ui::Panel(scene, &hud, "KillCounter", {0.02f, 0.12f, 0.16f, 0.08f},
                          ui::colors::kPanel, kHudOrder);
    kills->panel = &box.gameObject();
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
  GameObject& pause = Dialog(scene, &hud, "PauseMenu", "Paused", ui::colors::kText, kPanelOrder);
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
  ui::Button(
      scene, &pause, "ResumeGame", Row(0), "Resume", ui::colors::kGreen,
      [resume_game, hide = ui::SetActiveAction(pause, false)] {
        resume_game();
        hide();
      },
      kPanelOrder + 2);
  ui::Button(scene, &pause, "RetryLevel", Row(1), "Retry", ui::colors::kSlate,
             ui::Bind(controller, &C::RetryLevel), kPanelOrder + 2);
  ui::Button(scene, &pause, "MainMenu", Row(2), "Main menu", ui::colors::kSlate,
             ui::Bind(controller, &C::MainMenu), kPanelOrder + 2);

  GameObject& help =
      Dialog(scene, &hud, "HelpScreen", "How to play", ui::colors::kGold, kOverPanelOrder, true);
  d.HelpScreen = &help;
  const std::string help_text = content.HelpText.empty()
                                    ? "Move with the stick, look by dragging, fire with the "
                                      "trigger. Follow the instruction at the top."
                                    : content.HelpText;
  ui::Text(scene, &help, "HelpText", {0.32f, 0.34f, 0.36f, 0.26f}, help_text, 0.03f,
           ui::colors::kText, engine::TextAlign::Center, kOverPanelOrder + 2);
  ui::Button(scene, &help, "HideHelp", Row(3), "Close", ui::colors::kSlate,
             ui::SetActiveAction(help, false), kOverPanelOrder + 2);
  ui::Button(scene, &pause, "ShowHelp", Row(3), "Help", ui::colors::kSlate,
             ui::SetActiveAction(help, true), kPanelOrder + 2);

  GameObject& exit =
      Dialog(scene, &hud, "GameExit", "Leave the mission?", ui::colors::kText, kOverPanelOrder);
  d.GameExit = &exit;
  ui::Button(scene, &exit, "MainMenu", Row(0), "Main menu", ui::colors::kRed,
             ui::Bind(controller, &C::MainMenu), kOverPanelOrder + 2);
  ui::Button(scene, &exit, "HideExit", Row(1), "Stay", ui::colors::kSlate,
             ui::SetActiveAction(exit, false), kOverPanelOrder + 2);
  hud.AddComponentWith<mission::GameExitOnBack>(
      [&](mission::GameExitOnBack& b) { b.GameExit = &exit; });

  // Result dialogs. Both win dialogs offer a replay and the way back, and pay the win bonus.
  auto AddWinButtons = [&](GameObject& dialog) {
    ui::Button(scene, &dialog, "RetryLevel", Row(1), "Play again", ui::colors::kSlate,
               ui::Bind(controller, &C::RetryLevel), kPanelOrder + 2);
    ui::Button(scene, &dialog, "MainMenu", Row(2), "Main menu", ui::colors::kSlate,
               ui::Bind(controller, &C::MainMenu), kPanelOrder + 2);
    AddWinBonus(dialog);
  };
  GameObject& complete =
      Dialog(scene, &hud, "LevelComplete", "Level complete", ui::colors::kGold, kPanelOrder);
  d.LevelComplete = &complete;
  ui::Button(scene, &complete, "NextLevel", Row(0), "Next level", ui::colors::kGreen,
             ui::Bind(controller, &C::NextLevel), kPanelOrder + 2);
  AddWinButtons(complete);

  GameObject& final_complete =
      Dialog(scene, &hud, "FinalComplete", "The wilds are yours", ui::colors::kGold, kPanelOrder);
  d.FinalComplete = &final_complete;
  ui::Text(scene, &final_complete, "FinalCompleteText", {0.32f, 0.32f, 0.36f, 0.06f},
           "Every level is complete.", 0.03f, ui::colors::kText, engine::TextAlign::Center,
           kPanelOrder + 2);
  AddWinButtons(final_complete);

  GameObject& failed =
      Dialog(scene, &hud, "LevelFailed", "Level failed", ui::colors::kRed, kPanelOrder);
  d.LevelFailed = &failed;
  GameObject& reason = scene.CreateObject("ReasonObject", &failed);
  d.ReasonObject = &reason;
  d.GameOverLogo = &ui::Image(scene, &reason, "GameOverLogo", {0.47f, 0.31f, 0.06f, 0.08f}, "",
                              ui::colors::kRed, kPanelOrder + 2);
  d.GameOverText = &ui::Text(scene, &reason, "GameOverText", {0.32f, 0.39f, 0.36f, 0.06f}, "",
                             0.03f, ui::colors::kText, engine::TextAlign::Center, kPanelOrder + 2);
  reason.SetActive(false);
  ui::Button(scene, &failed, "RetryLevel", Row(1), "Try again", ui::colors::kGreen,
             ui::Bind(controller, &C::RetryLevel), kPanelOrder + 2);
  ui::Button(scene, &failed, "MainMenu", Row(2), "Main menu", ui::colors::kSlate,
             ui::Bind(controller, &C::MainMenu), kPanelOrder + 2);

  auto& loading =
      ui::Panel(scene, &hud, "LoadingScreen", {0, 0, 1, 1}, ui::colors::kBackdrop, kLoadingOrder);
  d.LoadingScreen = &loading.gameObject();
  ui::Text(scene, &loading.gameObject(), "LoadingText", {0.3f, 0.45f, 0.4f, 0.1f}, "Loading...",
           0.05f, ui::colors::kText, engine::TextAlign::Center, kLoadingOrder + 1);

  for (GameObject* o :
       {&pause, &help, &exit, &complete, &final_complete, &failed, &loading.gameObject()})
    o->SetActive(false);
  return d;
}

}  // namespace game
