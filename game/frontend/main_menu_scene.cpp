#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frontend/main_menu.h"
#include "frontend/orientation_checker.h"
#include "frontend/soudddss.h"
#include "game/frontend/column_dialog.h"
#include "game/frontend/content.h"
#include "game/frontend/options_dialog.h"
#include "game/frontend/scene_common.h"
#include "game/frontend/screen_layout.h"
#include "game/frontend/widgets.h"
#include "game/scene_builders.h"

namespace game {

namespace {

namespace ui = frontend_ui;
namespace colors = frontend_ui::colors;
using layout::Box;
using layout::Frame;
template <class T>
using Ref = engine::Ref<T>;

// What the menu's layout places.
struct MenuWidgets {
  Ref<engine::UiPanel> glow, glow_line;
  CoinBox coins;
  Ref<engine::UiButton> sound, options;
  Ref<engine::GameObject> portrait_title, landscape_title;
  Ref<engine::UiText> portrait_text, portrait_tagline, landscape_text, landscape_tagline;
  Ref<engine::UiButton> play, help, quit;
  std::vector<Ref<engine::UiButton>> links;  // the small buttons, in reading order
  RewardOffer offer;
};

void LayOutMenu(const MenuWidgets& w, const Frame& f) {
  const float u = f.u(), m = 20 * u, t = f.target();
  const float bar = std::max(56 * u, t);
  PlaceCoinBox(w.coins, f, {m, m, 240 * u, bar});
  const float sound = std::max(64 * u, t);
  layout::Put(w.sound.get(), f, {f.w - m - sound, m, sound, sound});
  const float options = std::max(170 * u, t);
  layout::Put(w.options.get(), f, {f.w - m - sound - 14 * u - options, m, options, sound});

  // The title: stacked upright, on one line across a wide screen (the orientation's own).
  const bool upright = f.portrait();
  if (w.portrait_title) w.portrait_title->SetActive(upright);
  if (w.landscape_title) w.landscape_title->SetActive(!upright);
  layout::PutText(w.portrait_text.get(), f, {m, 0.085f * f.h, f.w - 2 * m, 0.1f * f.h}, 84 * u);
  layout::PutText(w.portrait_tagline.get(), f, {m, 0.19f * f.h, f.w - 2 * m, 0.06f * f.h}, 28 * u);
  layout::PutText(w.landscape_text.get(), f, {0.15f * f.w, 0.08f * f.h, 0.7f * f.w, 0.16f * f.h},
                  92 * u);
  layout::PutText(w.landscape_tagline.get(), f, {0.15f * f.w, 0.24f * f.h, 0.7f * f.w, 0.05f * f.h},
                  28 * u);

  // The main column.
  const float column = upright ? 0.72f * f.w : 380 * u;
  const float play_h = std::max(upright ? 120 * u : 100 * u, t);
  const float minor_h = std::max(upright ? 76 * u : 64 * u, t);
  const float top = (upright ? 0.29f : 0.36f) * f.h;
  const Box play = Box::Centred(f.w / 2, top + play_h / 2, column, play_h);
  const Box help{play.x, play.bottom() + 24 * u, column, minor_h};
  const Box quit{play.x, help.bottom() + 14 * u, column, minor_h};
  layout::Put(w.play.get(), f, play);
  layout::Put(w.help.get(), f, help);
  layout::Put(w.quit.get(), f, quit);

  // Below the glow: the offer and the small links, clear of the banner at the bottom edge.
  const float glow_top = upright ? 0.58f * f.h : 0.755f * f.h;
  layout::Put(w.glow.get(), f, {0, glow_top, f.w, f.h - glow_top});
  layout::Put(w.glow_line.get(), f, {0, glow_top, f.w, std::max(2.f, 4 * u)});
  const float link_h = std::max(54 * u, t);
  if (upright) {
    const float inner = 0.86f * f.w, x0 = (f.w - inner) / 2, gap = 14 * u;
    layout::PutText(w.offer.line.get(), f, {x0, glow_top + 10 * u, inner, 34 * u}, 24 * u);
    const Box offer{x0, glow_top + 48 * u, inner, std::max(76 * u, t)};
    layout::Put(w.offer.button.get(), f, offer);
    const float col_w = (inner - gap) / 2, row_h = std::max(64 * u, t);
    for (size_t i = 0; i < w.links.size(); ++i) {
      const int row = static_cast<int>(i) / 2, col = static_cast<int>(i) % 2;
      const bool alone = i + 1 == w.links.size() && col == 0;  // an odd last one goes in the middle
      const float x = alone ? f.w / 2 - col_w / 2 : x0 + static_cast<float>(col) * (col_w + gap);
      layout::Put(
          w.links[i].get(), f,
          {x, offer.bottom() + 24 * u + static_cast<float>(row) * (row_h + gap), col_w, row_h});
    }
  } else {
    const float y = 0.845f * f.h;
    const float xs[] = {0.02f, 0.16f, 0.30f, 0.44f, 0.58f},
                ws[] = {0.13f, 0.13f, 0.13f, 0.13f, 0.15f};
    for (size_t i = 0; i < w.links.size() && i < 5; ++i)
      layout::Put(w.links[i].get(), f, {xs[i] * f.w, y, ws[i] * f.w, link_h});
    // As tall as the links: a taller button's label is set larger and wraps.
    layout::Put(w.offer.button.get(), f, {0.74f * f.w, y, 0.24f * f.w, link_h});
    layout::PutText(w.offer.line.get(), f, {0.6f * f.w, y - 44 * u, 0.38f * f.w, 34 * u}, 22 * u);
  }
}

// The title in both orientations under an OrientationChecker, which shows the one that fits
// when it wakes; the layout follows every later turn.
void AddTitle(engine::Scene& scene, engine::GameObject* canvas, const MainMenuContent& c,
              MenuWidgets& w) {
  auto& layouts = scene.CreateObject("TitleLayout", canvas);
  auto& portrait = scene.CreateObject("PortraitTitle", &layouts);
  w.portrait_text = Ref<engine::UiText>(
      ui::Text(scene, &portrait, "PortraitTitleText", {}, c.Title, 0.08f, colors::kEmber));
  w.portrait_tagline = Ref<engine::UiText>(
      ui::Text(scene, &portrait, "PortraitTagline", {}, c.Tagline, 0.03f, colors::kMuted));
  auto& landscape = scene.CreateObject("LandscapeTitle", &layouts);
  w.landscape_text = Ref<engine::UiText>(
      ui::Text(scene, &landscape, "LandscapeTitleText", {}, c.Title, 0.13f, colors::kEmber));
  w.landscape_tagline = Ref<engine::UiText>(
      ui::Text(scene, &landscape, "LandscapeTagline", {}, c.Tagline, 0.04f, colors::kMuted));
  w.portrait_title = Ref<engine::GameObject>(portrait);
  w.landscape_title = Ref<engine::GameObject>(landscape);
  portrait.SetActive(false);
  landscape.SetActive(false);
  layouts.AddComponent<OrientationChecker>();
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

  MenuWidgets w;
  auto& canvas = scene.CreateObject("Canvas");
  ui::Panel(scene, &canvas, "Background", {0, 0, 1, 1}, colors::kBackdrop);
  w.glow = Ref<engine::UiPanel>(
      ui::Panel(scene, &canvas, "EmberGlow", {}, {0.35f, 0.12f, 0.05f, 0.35f}));
  w.glow_line =
      Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "EmberLine", {}, {0.95f, 0.5f, 0.12f, 0.6f}));

  w.coins = AddCoinBox(scene, &canvas, "Show_conins_text");
  menu.Show_conins_text = w.coins.text;
  w.sound = AddSoundToggle(scene, &canvas).musictoggleButton;
  engine::GameObject& options = BuildOptionsDialog(scene, &canvas, ui::kDialogOrder + 40);
  w.options = Ref<engine::UiButton>(ui::Button(scene, &canvas, "OpenOptions", {}, "OPTIONS",
                                               colors::kSlate, ui::SetActiveAction(options, true)));

  w.play = Ref<engine::UiButton>(ui::Button(scene, &canvas, "PlayBtn", {}, "PLAY", colors::kEmber,
                                            ui::Bind(menu, &MainMenu::PlayBtn)));

  // Help panel, exit and reset dialogues: built shown, the menu hides them when it starts.
  ui::ColumnDialog help(scene, &canvas, "HelpScreen", "HOW TO PLAY", colors::kGold,
                        ui::kDialogOrder);
  std::string text;
  for (const std::string& line : c.Help) text += (text.empty() ? "" : "\n") + line;
  help.Line("HelpText", text, 24, colors::kText, 1.7f * static_cast<float>(c.Help.size()) + 0.5f);
  help.Button("CloseHelp", "GOT IT", colors::kGreen, ui::SetActiveAction(help.root(), false));
  help.Finish(scene);

  ui::ColumnDialog exit_dialogue(scene, &canvas, "ExitDialogue", "LEAVE THE WILD?", colors::kGold,
                                 ui::kDialogOrder);
  exit_dialogue.Line("ExitQuestion", "Your progress is saved.", 28, colors::kText);
  auto& quit = exit_dialogue.Button("Exit", "QUIT", colors::kRed, ui::Bind(menu, &MainMenu::Exit));
  auto& stay = exit_dialogue.Button("CloseExitDialogue", "STAY", colors::kGreen,
                                    ui::SetActiveAction(exit_dialogue.root(), false));
  exit_dialogue.ButtonPair(quit, stay);
  exit_dialogue.Finish(scene);

  // Wiping progress is asked once more, so a stray tap cannot lose it.
  ui::ColumnDialog reset_dialogue(scene, &canvas, "ResetDialogue", "RESET PROGRESS?", colors::kGold,
                                  ui::kDialogOrder);
  reset_dialogue.Line("ResetQuestion",
                      "Only level 1 will be open again.\nYour coins and characters stay.", 26,
                      colors::kText, 2);
  auto reset = ui::Bind(menu, &MainMenu::ResetSaveData);
  auto close = ui::SetActiveAction(reset_dialogue.root(), false);
  auto& reset_button =
      reset_dialogue.Button("ResetSaveData", "RESET", colors::kRed, [reset, close] {
        reset();
        close();
      });
  auto& keep = reset_dialogue.Button("CloseResetDialogue", "KEEP", colors::kGreen, close);
  reset_dialogue.ButtonPair(reset_button, keep);
  reset_dialogue.Finish(scene);
  reset_dialogue.root().SetActive(false);
  menu.HelpScreen = Ref<engine::GameObject>(help.root());
  menu.ExitDialogue = Ref<engine::GameObject>(exit_dialogue.root());

  w.help =
      Ref<engine::UiButton>(ui::Button(scene, &canvas, "OpenHelp", {}, "HOW TO PLAY",
                                       colors::kSlate, ui::SetActiveAction(help.root(), true)));
  w.quit = Ref<engine::UiButton>(ui::Button(scene, &canvas, "OpenExitDialogue", {}, "QUIT",
                                            colors::kSlate,
                                            ui::SetActiveAction(exit_dialogue.root(), true)));

  // The small links.
  const struct {
    const char* name;
    const char* label;
    engine::Color color;
    std::function<void()> click;
  } links[] = {
      {"MoreFunBtn", "More games", colors::kSlate, ui::Bind(menu, &MainMenu::MoreFunBtn)},
      {"PrivacyPolicy", "Privacy", colors::kSlate, ui::Bind(menu, &MainMenu::PrivacyPolicy)},
      {"ShowRateUs", "Rate us", colors::kSlate, ui::Bind(menu, &MainMenu::ShowRateUs)},
      {"OpenResetDialogue", "Reset", colors::kRed,
       ui::SetActiveAction(reset_dialogue.root(), true)},
      {"RevokeGDPRConsent", "Ad consent off", colors::kSlate,
       ui::Bind(menu, &MainMenu::RevokeGDPRConsent)},
  };
  for (const auto& l : links)
    w.links.emplace_back(ui::Button(scene, &canvas, l.name, {}, l.label, l.color, l.click));
  menu.revokeConsent = w.links.back();
  AddTitle(scene, &canvas, c, w);

  w.offer = AddFrontEndAds(scene, /*with_facade=*/true);
  AddMusic(scene);
  layout::AddLayoutPass(scene, [w](const Frame& f) { LayOutMenu(w, f); });
}

}  // namespace game
