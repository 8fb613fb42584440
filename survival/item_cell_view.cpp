#include "survival/item_cell_view.h"

#include "engine/game_object.h"

namespace survival::hud {

ItemCellView ItemCellView::Make(engine::Scene& scene, engine::GameObject& parent,
                                const std::string& name, bool button, int order) {
  ItemCellView v;
  engine::GameObject& o = scene.CreateObject(name, &parent);
  if (button) {
    auto& b = o.AddComponent<engine::UiButton>();
    b.order = order;
    b.color = colors::kCellEmpty;
    v.face = &b;
  } else {
    auto& i = o.AddComponent<engine::UiImage>();
    i.order = order;
    i.color = colors::kCellEmpty;
    v.face = &i;
  }
  v.name = &Text(scene, o, name + ".Name", colors::kText, order + 1);
  v.count = &Text(scene, o, name + ".Count", colors::kText, order + 1, engine::TextAlign::Right);
  return v;
}

void ItemCellView::Show(const survival_kit::ItemCell* cell, bool highlighted) {
  const auto* item = cell && cell->HasItem() ? cell->CurrentItem.get() : nullptr;
  engine::Color color = item ? CategoryColor(item->Definition().Category) : colors::kCellEmpty;
  if (highlighted) color = colors::kCellHot;
  if (auto* b = dynamic_cast<engine::UiButton*>(face.get())) b->color = color;
  if (auto* i = dynamic_cast<engine::UiImage*>(face.get())) i->color = color;
  if (name) {
    name->text = item ? item->Name() : emptyLabel;
    name->color = item ? colors::kText : colors::kMuted;
  }
  if (count)
    count->text = item && item->CurrentInStack() > 1 ? std::to_string(item->CurrentInStack()) : "";
}

void ItemCellView::Place(const HudMetrics& m, engine::Rect px) {
  if (face) hud::Place(*face, m, px);
  const float pad = px.w * 0.07f;
  if (name) {
    hud::Place(*name, m, {px.x + pad, px.y + pad, px.w - 2 * pad, px.h * 0.62f});
    SetFont(*name, m, px.h * 0.19f);
  }
  if (count) {
    hud::Place(*count, m, {px.x + pad, px.y + px.h * 0.66f, px.w - 2 * pad, px.h * 0.3f});
    SetFont(*count, m, px.h * 0.24f);
  }
}

void ItemCellView::SetEnabled(bool on) {
  if (face) face->SetEnabled(on);
  if (name) name->SetEnabled(on);
  if (count) count->SetEnabled(on);
}

engine::Rect ItemCellView::rectPx(const HudMetrics& m) const {
  if (!face) return {};
  const engine::Rect r = face->rect;
  return {r.x * m.w, r.y * m.h, r.w * m.w, r.h * m.h};
}

}  // namespace survival::hud
