#include "survival/building_wheel_view.h"

#include <cmath>

#include "engine/engine.h"
#include "kits/survival/hub/player_hub.h"
#include "survival/hud_widgets.h"

namespace survival::hud {

void BuildingWheelView::CancelBuilding() {
  if (!wheel) return;
  wheel->ClearSelection();
  if (survival_kit::PlayerHub* hub = wheel->Player()) hub->members().SelectBuildable.TryStop();
}

void BuildingWheelView::Layout() {
  const HudMetrics m = HudMetrics::Of(engine().screen());
  const float u = m.u;
  // Upright, a little below the middle: the vitals panel and the kill counter fill the top left.
  const engine::Vec2 centre{m.w / 2, m.h * (m.h > m.w ? 0.54f : 0.5f)};
  if (shade) Place(*shade, m, {0, 0, m.w, m.h});
  const float radius = 27 * u;
  const engine::Vec2 piece_size{26 * u, 11 * u};
  // Below the wheel: the top of the screen is the mission's.
  if (title) {
    Place(*title, m,
          Around({centre.x, centre.y + radius + piece_size.y / 2 + 4 * u}, {60 * u, 6 * u}));
    SetFont(*title, m, 3.4f * u);
  }
  const auto& list =
      wheel && wheel->pieces ? wheel->pieces->Pieces : std::vector<survival_kit::BuildPieceRef>{};
  const int n = static_cast<int>(list.size());
  const int lit = wheel ? wheel->HighlightedIndex.Get() : -1;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    engine::UiButton* b = pieces[static_cast<size_t>(i)].get();
    if (!b) continue;
    const bool shown = i < n;
    b->SetEnabled(shown);
    for (auto* texts : {&names, &costs})
      if (static_cast<size_t>(i) < texts->size() && (*texts)[static_cast<size_t>(i)])
        (*texts)[static_cast<size_t>(i)]->SetEnabled(shown);
    if (!shown) continue;
    const survival_kit::BuildPiece& piece = *list[static_cast<size_t>(i)];
    // The first piece at the top, the rest clockwise.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n) - 1.5707963f;
    const engine::Vec2 at = centre + radius * engine::Vec2{std::cos(a), std::sin(a)};
    const engine::Rect r = Around(at, piece_size);
    Place(*b, m, r);
    std::string cost;
    for (const auto& need : piece.Requirements)
      cost += (cost.empty() ? "" : ", ") + std::to_string(need.Amount) + " " + need.Name;
    const size_t k = static_cast<size_t>(i);
    if (k < names.size() && names[k]) {
      names[k]->text = piece.Name;
      names[k]->SetEnabled(true);
      Place(*names[k], m, {r.x + u, r.y + u, r.w - 2 * u, r.h * 0.5f - u});
      SetFont(*names[k], m, 3.2f * u);
    }
    if (k < costs.size() && costs[k]) {
      costs[k]->text = cost.empty() ? "free" : cost;
      costs[k]->color = i == lit ? colors::kText : colors::kMuted;
      costs[k]->SetEnabled(true);
      Place(*costs[k], m, {r.x + u, r.y + r.h * 0.5f, r.w - 2 * u, r.h * 0.5f - u});
      SetFont(*costs[k], m, 2.4f * u);
    }
    const bool affordable = wheel->HasMaterials(piece);
    b->color = i == lit     ? colors::kAccent
               : affordable ? colors::kButton
                            : engine::Color{0.3f, 0.14f, 0.12f, 1};
    // Opaque: on an upright screen a piece can lie over the crafting queue's rows.
    b->color.a = 1;
  }
  if (cancel) Place(*cancel, m, Around(centre, {14 * u, 9 * u}));
}

}  // namespace survival::hud
