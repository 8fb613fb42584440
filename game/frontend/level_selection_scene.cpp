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

// The banner sits at the bottom edge of the front-end screens (content/ads.json).
constexpr float kBannerStrip = 50;

// Columns for n level buttons: one row up to three, then rows of three, four or six; upright
// two or three.
int Columns(int n, bool upright) {
  if (upright) return n <= 2 ? std::max(n, 1) : (n <= 8 ? 2 : 3);
  if (n <= 3) return std::max(n, 1);
  if (n <= 6) return 3;
  if (n <= 12) return 4;
  return 6;
}

struct LevelWidgets {
  Ref<engine::UiPanel> glow, bar, edge;
  Ref<engine::UiButton> back;
  Ref<engine::UiText> title;
  CoinBox coins;
  std::vector<Ref<engine::UiButton>> buttons;
  std::vector<Ref<engine::UiText>> names;
  Ref<engine::UiText> loading_text;
  Ref<engine::UiSlider> fill_bar;
};

void LayOutLevels(const LevelWidgets& w, const Frame& f) {
  const float u = f.u();
  const float top = PlaceTopBar(f, w.bar.get(), w.edge.get(), w.back.get(), w.title.get(), w.coins);
  layout::Put(w.glow.get(), f, {0, f.h - 0.1f * f.h, f.w, 0.1f * f.h});

  // The grid of levels: a numbered button with the level's name beneath.
  const int n = static_cast<int>(w.buttons.size());
  const int cols = Columns(n, f.portrait());
  const int rows = (n + cols - 1) / std::max(cols, 1);
  const float margin = (f.portrait() ? 0.06f : 0.08f) * f.w;
  const Box area{margin, top + 24 * u, f.w - 2 * margin,
                 f.h - kBannerStrip - 24 * u - (top + 24 * u)};
  const float cell_w = area.w / static_cast<float>(cols);
  const float cell_h = rows > 0 ? std::min(area.h / static_cast<float>(rows), 0.34f * f.h) : area.h;
  const float name_type = std::min(30 * u, cell_h * 0.13f);
  for (int i = 0; i < n; ++i) {
    const Box cell{area.x + static_cast<float>(i % cols) * cell_w,
                   area.y + static_cast<float>(i / cols) * cell_h, cell_w, cell_h};
    const Box button = layout::AtLeastTarget(
        f, {cell.x + cell.w * 0.1f, cell.y + cell.h * 0.06f, cell.w * 0.8f, cell.h * 0.6f});
    layout::Put(w.buttons[i].get(), f, button);
    layout::PutText(w.names[i].get(), f,
                    {cell.x, button.bottom() + 6 * u, cell.w, name_type * 1.8f}, name_type);
  }
  layout::PutText(w.loading_text.get(), f, Box::Centred(f.w / 2, 0.42f * f.h, 0.9f * f.w, 80 * u),
                  52 * u);
  layout::Put(w.fill_bar.get(), f,
              Box::Centred(f.w / 2, 0.42f * f.h + 80 * u, std::min(0.7f * f.w, 700 * u), 28 * u));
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

  LevelWidgets w;
  auto& canvas = scene.CreateObject("Canvas");
  ui::Panel(scene, &canvas, "Background", {0, 0, 1, 1}, colors::kBackdrop);
  w.glow =
      Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "EmberGlow", {}, {0.35f, 0.12f, 0.05f, 0.3f}));
  w.bar = Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "TopBar", {}, colors::kPanel));
  w.edge = Ref<engine::UiPanel>(ui::Panel(scene, &canvas, "TopBarEdge", {}, colors::kEmber));
  w.back = Ref<engine::UiButton>(ui::Button(scene, &canvas, "BackBtn", {}, "BACK", colors::kSlate,
                                            ui::Bind(sel, &LevelSelection::BackBtn)));
  w.title =
      Ref<engine::UiText>(ui::Text(scene, &canvas, "Title", {}, c.Title, 0.06f, colors::kGold));
  w.coins = AddCoinBox(scene, &canvas, "CoinsText");
  sel.CoinsText = w.coins.text;

  for (int i = 0; i < static_cast<int>(c.Levels.size()); ++i) {
    const int level = i + 1;
    const std::string id = "PlayLevel(" + std::to_string(level) + ")";
    auto& button = ui::Button(scene, &canvas, id, {}, std::to_string(level),
                              level % 2 ? colors::kEmber : colors::kGreen,
                              ui::Bind(sel, &LevelSelection::PlayLevel, level));
    w.names.emplace_back(ui::Text(scene, &canvas, "LevelName(" + std::to_string(level) + ")", {},
                                  c.Levels[i], 0.03f, colors::kText));
    w.buttons.emplace_back(button);
    sel.LevelButtons.push_back(Ref<engine::UiButton>(button));
    button.gameObject().AddComponentWith<frontend::LevelLockMark>(
        [&](frontend::LevelLockMark& m) { m.button = Ref<engine::UiButton>(button); });
  }

  auto& loading = ui::Panel(scene, &canvas, "LoadingScreen", {0, 0, 1, 1}, colors::kBackdrop,
                            ui::kLoadingOrder);
  w.loading_text = Ref<engine::UiText>(ui::Text(scene, &loading.gameObject(), "LoadingText", {},
                                                "ENTERING THE WILD", 0.07f, colors::kEmber,
                                                engine::TextAlign::Center, ui::kLoadingOrder));
  w.fill_bar = Ref<engine::UiSlider>(
      ui::Bar(scene, &loading.gameObject(), "FillBar", {}, ui::kLoadingOrder));
  sel.FillBar = w.fill_bar;
  sel.LoadingScreen = Ref<engine::GameObject>(loading.gameObject());

  AddFrontEndAds(scene, /*with_facade=*/false);
  AddMusic(scene);
  layout::AddLayoutPass(scene, [w](const Frame& f) { LayOutLevels(w, f); });
}

}  // namespace game
