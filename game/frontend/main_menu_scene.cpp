#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frontend/main_menu.h"
#include "frontend/orientation_checker.h"
#include "game/frontend/content.h"
#include "game/frontend/options_dialog.h"
#include "game/frontend/scene_common.h"
#include "game/frontend/widgets.h"
#include "game/scene_builders.h"

namespace game {

namespace {

namespace ui = frontend_ui;
namespace colors = frontend_ui::colors;
using engine::Rect;

// The title stacks in portrait and runs on one line in landscape. Upright, the menu sits in the
// middle band of the screen (ui::FitToScreen), so the portrait title takes the free space above.
void AddTitle(engine::Scene& scene, engine::GameObject* canvas, const MainMenuContent& c) {
  const engine::Screen& screen = scene.engine().screen();
  const float above = ui::LayoutBand(screen).y;
  auto& layouts = scene.CreateObject("TitleLayout", canvas);
  auto& portrait = scene.CreateObject("PortraitTitle", &layouts);
  if (above >= 0.1f) {
    ui::Text(scene, &portrait, "PortraitTitleText", {0.05f, above * 0.12f, 0.9f, above * 0.55f},
             c.Title, std::min(0.085f, above * 0.45f), colors::kEmber);
    ui::Text(scene, &portrait, "PortraitTagline", {0.05f, above * 0.7f, 0.9f, above * 0.2f},
             c.Tagline, std::min(0.03f, above * 0.14f), colors::kMuted);
  } else {
    ui::Text(scene, &portrait, "PortraitTitleText", {0.05f, 0.06f, 0.9f, 0.16f}, c.Title, 0.085f,
             colors::kEmber);
    ui::Text(scene, &portrait, "PortraitTagline", {0.05f, 0.22f, 0.9f, 0.05f}, c.Tagline, 0.03f,
             colors::kMuted);
  }
  auto& landscape = scene.CreateObject("LandscapeTitle", &layouts);
  ui::Text(scene, &landscape, "LandscapeTitleText", {0.15f, 0.08f, 0.7f, 0.16f}, c.Title, 0.13f,
           colors::kEmber);
  ui::Text(scene, &landscape, "LandscapeTagline", {0.15f, 0.24f, 0.7f, 0.05f}, c.Tagline, 0.04f,
           colors::kMuted);
  ui::FitToScreen(landscape, screen);
  // The checker shows the one that fits when it wakes.
  portrait.SetActive(false);
  landscape.SetActive(false);
  layouts.AddComponent<OrientationChecker>();
}

// A dimmed full-screen dialog with a framed box; returns the box's object for the content.
engine::GameObject& AddDialog(engine::Scene& scene, engine::GameObject& root, Rect box,
                              const std::string& title) {
  ui::Panel(scene, &root, root.name() + "Dim", {0, 0, 1, 1}, colors::kDim, ui::kDialogOrder);
  auto& edge = ui::Panel(scene, &root, root.name() + "Frame",
                         {box.x - 0.004f, box.y - 0.007f, box.w + 0.008f, box.h + 0.014f},
                         colors::kPanelEdge, ui::kDialogOrder);
  auto& inner = ui::Panel(scene, &edge.gameObject(), root.name() + "Box", box, colors::kPanel,
                          ui::kDialogOrder);
  ui::Text(scene, &inner.gameObject(), root.name() + "Title", {box.x, box.y + 0.03f, box.w, 0.08f},
           title, 0.055f, colors::kGold, engine::TextAlign::Center, ui::kDialogOrder);
  return inner.gameObject();
}

// The options dialog and the button that opens it, beside the sound toggle.
void AddOptions(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject& dialog = BuildOptionsDialog(scene, &canvas, ui::kDialogOrder + 40);
  auto& open = ui::Button(scene, &canvas, "OpenOptions", {0.77f, 0.03f, 0.13f, 0.1f}, "OPTIONS",
                          colors::kSlate, ui::SetActiveAction(dialog, true));
  ui::FitToScreen(open.gameObject(), scene.engine().screen());
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  const MainMenuContent c = ReadMainMenuContent();
  AddFrontEndCamera(scene);

  auto& controller = scene.CreateObject("MenuController");
  auto& menu = controller.AddComponent<MainMenu>();
  menu.NextScene = c.NextScene;
  menu.MoreFunUrl = c.MoreFunUrl;
  menu.PrivacyPolicyUrl = c.PrivacyPolicyUrl;

  auto& canvas = scene.CreateObject("Canvas");
  ui::Panel(scene, &canvas, "Background", {0, 0, 1, 1}, colors::kBackdrop);
  // The glow starts below the main column, so no button straddles its edge.
  ui::Panel(scene, &canvas, "EmberGlow", {0, 0.755f, 1, 0.245f}, {0.35f, 0.12f, 0.05f, 0.35f});
  ui::Panel(scene, &canvas, "EmberLine", {0, 0.755f, 1, 0.006f}, {0.95f, 0.5f, 0.12f, 0.6f});

  menu.Show_conins_text =
      AddCoinBox(scene, &canvas, "Show_conins_text", {0.02f, 0.03f, 0.2f, 0.08f});
  AddSoundToggle(scene, &canvas, {0.91f, 0.03f, 0.065f, 0.1f});

  // The main column.
  ui::Button(scene, &canvas, "PlayBtn", {0.35f, 0.36f, 0.3f, 0.14f}, "PLAY", colors::kEmber,
             ui::Bind(menu, &MainMenu::PlayBtn));

  // Help panel, exit and reset dialogues: built shown, the menu hides them when it starts.
  auto& help = scene.CreateObject("HelpScreen", &canvas);
  {
    const Rect box{0.15f, 0.1f, 0.7f, 0.8f};
    auto& inner = AddDialog(scene, help, box, "HOW TO PLAY");
    std::string text;
    for (const std::string& line : c.Help) text += (text.empty() ? "" : "\n") + line;
    ui::Text(scene, &inner, "HelpText", {box.x + 0.04f, box.y + 0.13f, box.w - 0.08f, 0.5f}, text,
             0.034f, colors::kText, engine::TextAlign::Left, ui::kDialogOrder);
    ui::Button(scene, &inner, "CloseHelp", {0.4f, 0.76f, 0.2f, 0.09f}, "GOT IT", colors::kGreen,
               ui::SetActiveAction(help, false), ui::kDialogOrder);
  }
  auto& exit_dialogue = scene.CreateObject("ExitDialogue", &canvas);
  {
    const Rect box{0.3f, 0.3f, 0.4f, 0.4f};
    auto& inner = AddDialog(scene, exit_dialogue, box, "LEAVE THE WILD?");
    ui::Text(scene, &inner, "ExitQuestion", {box.x, 0.42f, box.w, 0.06f}, "Your progress is saved.",
             0.035f, colors::kText, engine::TextAlign::Center, ui::kDialogOrder);
    ui::Button(scene, &inner, "Exit", {0.33f, 0.55f, 0.16f, 0.1f}, "QUIT", colors::kRed,
               ui::Bind(menu, &MainMenu::Exit), ui::kDialogOrder);
    ui::Button(scene, &inner, "CloseExitDialogue", {0.51f, 0.55f, 0.16f, 0.1f}, "STAY",
               colors::kGreen, ui::SetActiveAction(exit_dialogue, false), ui::kDialogOrder);
  }
  // Wiping progress is asked once more, so a stray tap cannot lose it.
  auto& reset_dialogue = scene.CreateObject("ResetDialogue", &canvas);
  {
    const Rect box{0.27f, 0.28f, 0.46f, 0.44f};
    auto& inner = AddDialog(scene, reset_dialogue, box, "RESET PROGRESS?");
    ui::Text(scene, &inner, "ResetQuestion", {box.x + 0.03f, 0.4f, box.w - 0.06f, 0.12f},
             "Only level 1 will be open again.\nYour coins and characters stay.", 0.032f,
             colors::kText, engine::TextAlign::Center, ui::kDialogOrder);
    auto reset = ui::Bind(menu, &MainMenu::ResetSaveData);
    auto close = ui::SetActiveAction(reset_dialogue, false);
    ui::Button(
        scene, &inner, "ResetSaveData", {0.3f, 0.56f, 0.19f, 0.1f}, "RESET", colors::kRed,
        [reset, close] {
          reset();
          close();
        },
        ui::kDialogOrder);
    ui::Button(scene, &inner, "CloseResetDialogue", {0.51f, 0.56f, 0.19f, 0.1f}, "KEEP",
               colors::kGreen, close, ui::kDialogOrder);
  }
  reset_dialogue.SetActive(false);
  menu.HelpScreen = engine::Ref<engine::GameObject>(help);
  menu.ExitDialogue = engine::Ref<engine::GameObject>(exit_dialogue);

  ui::Button(scene, &canvas, "OpenHelp", {0.35f, 0.53f, 0.3f, 0.09f}, "HOW TO PLAY", colors::kSlate,
             ui::SetActiveAction(help, true));
  ui::Button(scene, &canvas, "OpenExitDialogue", {0.35f, 0.64f, 0.3f, 0.09f}, "QUIT",
             colors::kSlate, ui::SetActiveAction(exit_dialogue, true));

  // The row of small links along the bottom, left of the rewarded-video offer and clear of the
  // banner strip below it.
  const float y = 0.845f, h = 0.075f, w = 0.13f;
  ui::Button(scene, &canvas, "MoreFunBtn", {0.02f, y, w, h}, "More games", colors::kSlate,
             ui::Bind(menu, &MainMenu::MoreFunBtn));
  ui::Button(scene, &canvas, "PrivacyPolicy", {0.16f, y, w, h}, "Privacy", colors::kSlate,
             ui::Bind(menu, &MainMenu::PrivacyPolicy));
  ui::Button(scene, &canvas, "ShowRateUs", {0.3f, y, w, h}, "Rate us", colors::kSlate,
             ui::Bind(menu, &MainMenu::ShowRateUs));
  ui::Button(scene, &canvas, "OpenResetDialogue", {0.44f, y, w, h}, "Reset", colors::kRed,
             ui::SetActiveAction(reset_dialogue, true));
  auto& consent =
      ui::Button(scene, &canvas, "RevokeGDPRConsent", {0.58f, y, 0.15f, h}, "Ad consent off",
                 colors::kSlate, ui::Bind(menu, &MainMenu::RevokeGDPRConsent));
  menu.revokeConsent = engine::Ref<engine::UiButton>(consent);
  ui::FitToScreen(canvas, scene.engine().screen());
  AddTitle(scene, &canvas, c);
  AddOptions(scene, canvas);

  AddFrontEndAds(scene, /*with_facade=*/true);
  AddMusic(scene);
}

}  // namespace game
