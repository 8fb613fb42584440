#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frontend/level_lock_mark.h"
#include "frontend/level_selection.h"
#include "game/frontend/content.h"
#include "game/frontend/scene_common.h"
#include "game/frontend/widgets.h"
#include "game/scene_builders.h"

namespace game {

namespace {

namespace ui = frontend_ui;
namespace colors = frontend_ui::colors;

// Columns for n level buttons: one row up to three, then rows of three, four or six.
int Columns(int n) {
  if (n <= 3) return std::max(n, 1);
  if (n <= 6) return 3;
  if (n <= 12) return 4;
  return 6;
}

}  // namespace

void BuildLevelSelectionScene(engine::Scene& scene) {
  const LevelSelectionContent c = ReadLevelSelectionContent();
  AddFrontEndCamera(scene);

  auto& controller = scene.CreateObject("LevelController");
  auto& sel = controller.AddComponentWith<LevelSelection>([&](LevelSelection& s) {
    s.PreviousScene = c.PreviousScene;
    s.NextScene = c.NextScene;
    s.Locked = c.Locked;
    s.PlayableLevels = c.PlayableLevels;
  });

  auto& canvas = scene.CreateObject("Canvas");
  ui::Panel(scene, &canvas, "Background", {0, 0, 1, 1}, colors::kBackdrop);
  ui::Panel(scene, &canvas, "EmberGlow", {0, 0.9f, 1, 0.1f}, {0.35f, 0.12f, 0.05f, 0.3f});
  ui::Panel(scene, &canvas, "TopBar", {0, 0, 1, 0.12f}, colors::kPanel);
  ui::Panel(scene, &canvas, "TopBarEdge", {0, 0.12f, 1, 0.005f}, colors::kEmber);
  ui::Button(scene, &canvas, "BackBtn", {0.02f, 0.025f, 0.13f, 0.07f}, "BACK", colors::kSlate,
             ui::Bind(sel, &LevelSelection::BackBtn));
  ui::Text(scene, &canvas, "Title", {0.2f, 0.02f, 0.56f, 0.08f}, c.Title, 0.06f, colors::kGold);
  sel.CoinsText = AddCoinBox(scene, &canvas, "CoinsText", {0.78f, 0.025f, 0.2f, 0.07f});

  // The grid of levels: a numbered button with the level's name beneath.
  const int n = static_cast<int>(c.Levels.size());
  const int cols = Columns(n);
  const int rows = (n + cols - 1) / std::max(cols, 1);
  const float area_x = 0.08f, area_y = 0.18f, area_w = 0.84f, area_h = 0.7f;
  const float cell_w = area_w / cols;
  const float cell_h = rows > 0 ? std::min(area_h / rows, 0.34f) : area_h;
  for (int i = 0; i < n; ++i) {
    const int level = i + 1;
    const float x = area_x + (i % cols) * cell_w, y = area_y + (i / cols) * cell_h;
    const std::string id = "PlayLevel(" + std::to_string(level) + ")";
    auto& button = ui::Button(scene, &canvas, id,
                              {x + cell_w * 0.1f, y + cell_h * 0.06f, cell_w * 0.8f, cell_h * 0.6f},
                              std::to_string(level), level % 2 ? colors::kEmber : colors::kGreen,
                              ui::Bind(sel, &LevelSelection::PlayLevel, level));
    ui::Text(scene, &canvas, "LevelName(" + std::to_string(level) + ")",
             {x, y + cell_h * 0.7f, cell_w, cell_h * 0.2f}, c.Levels[i],
             std::min(0.035f, cell_h * 0.14f), colors::kText);
    sel.LevelButtons.push_back(engine::Ref<engine::UiButton>(button));
    button.gameObject().AddComponentWith<frontend::LevelLockMark>(
        [&](frontend::LevelLockMark& m) { m.button = engine::Ref<engine::UiButton>(button); });
  }

  auto& loading = ui::Panel(scene, &canvas, "LoadingScreen", {0, 0, 1, 1}, colors::kBackdrop,
                            ui::kLoadingOrder);
  ui::Text(scene, &loading.gameObject(), "LoadingText", {0.2f, 0.4f, 0.6f, 0.1f},
           "ENTERING THE WILD", 0.07f, colors::kEmber, engine::TextAlign::Center,
           ui::kLoadingOrder);
  sel.FillBar = engine::Ref<engine::UiSlider>(ui::Bar(
      scene, &loading.gameObject(), "FillBar", {0.2f, 0.56f, 0.6f, 0.05f}, ui::kLoadingOrder));
  sel.LoadingScreen = engine::Ref<engine::GameObject>(loading.gameObject());
  ui::FitToScreen(canvas, scene.engine().screen());

  AddFrontEndAds(scene, /*with_facade=*/false);
  AddMusic(scene);
}

}  // namespace game
