#include "survival/item_window.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "kits/survival/items/item_instance.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/world/container.h"

namespace survival::hud {

namespace {

std::string Signed(float v) {
  const int n = static_cast<int>(std::lround(v));
  std::string text = std::to_string(n);
  if (n > 0) text.insert(text.begin(), '+');
  return text;
}

// The bag page's places, for one screen.
struct BagLayout {
  float c = 0, labelHeight = 0;
  std::array<engine::Rect, 4> labels;  // Worn, Bag, Hotbar, Chest
  std::vector<engine::Rect> equipment, bag, belt, chest;
  engine::Rect split, tooltip;
};

BagLayout LayOutBag(const HudMetrics& m, const WindowFrame& f, int worn, int bag, int belt,
                    int chest) {
  BagLayout l;
  const float u = m.u;
  const float left = f.frame.x + 2 * u, right = f.frame.x + f.frame.w - 2 * u;
  const float top = f.bodyTop, bottom = f.frame.y + f.frame.h - 2 * u;
  const float avail_w = right - left, avail_h = bottom - top;
  const int bag_cols = 6;
  const int bag_rows = (bag + bag_cols - 1) / bag_cols;
  if (!m.portrait) {
    const float c = std::min({12 * u, avail_w / 16.8f, avail_h / (bag_rows + 2.7f)});
    const float g = 0.12f * c, gap = 0.5f * c, lh = 0.42f * c;
    l.c = c;
    l.labelHeight = lh;
    const float x0 = left, y0 = top + lh;
    l.labels[0] = {x0, top, 2 * c, lh};
    for (int i = 0; i < worn; ++i)
      l.equipment.push_back({x0, y0 + static_cast<float>(i) * (c + g), c, c});
    // As tall as a cell: a thumb's target like the cells around it.
    l.split = {x0, y0 + static_cast<float>(worn) * (c + g) + g, c, c};
    const float x1 = x0 + c + gap;
    l.labels[1] = {x1, top, 3 * c, lh};
    for (int i = 0; i < bag; ++i)
      l.bag.push_back({x1 + static_cast<float>(i % bag_cols) * (c + g),
                       y0 + static_cast<float>(i / bag_cols) * (c + g), c, c});
    const float belt_label = y0 + static_cast<float>(bag_rows) * (c + g) + 0.25f * c;
    l.labels[2] = {x1, belt_label, 3 * c, lh};
    for (int i = 0; i < belt; ++i)
      l.belt.push_back({x1 + static_cast<float>(i) * (c + g), belt_label + lh, c, c});
    float x = x1 + static_cast<float>(bag_cols) * (c + g) - g + gap;
    if (chest > 0) {
      const int cols = 3;
      l.labels[3] = {x, top, 3 * c, lh};
      for (int i = 0; i < chest; ++i)
        l.chest.push_back({x + static_cast<float>(i % cols) * (c + g),
                           y0 + static_cast<float>(i / cols) * (c + g), c, c});
      x += static_cast<float>(cols) * (c + g) - g + gap;
    }
    l.tooltip = {x, y0, right - x, static_cast<float>(bag_rows) * (c + g) - g};
    return l;
  }
  // Upright: one column of rows, the tooltip at the foot.
  const int chest_rows = (chest + bag_cols - 1) / bag_cols;
  const float rows = 1 + static_cast<float>(bag_rows) + 1 + static_cast<float>(chest_rows);
  const float labels = chest > 0 ? 4.f : 3.f;
  const float c = std::min(
      {13 * u, avail_w / (bag_cols + 5 * 0.12f), avail_h / (rows * 1.12f + labels * 0.72f + 2.4f)});
  const float g = 0.12f * c, lh = 0.42f * c, block = 0.3f * c;
  l.c = c;
  l.labelHeight = lh;
  float y = top;
  l.labels[0] = {left, y, 3 * c, lh};
  y += lh;
  for (int i = 0; i < worn; ++i)
    l.equipment.push_back({left + static_cast<float>(i) * (c + g), y, c, c});
  l.split = {right - 1.3f * c, y + 0.2f * c, 1.3f * c, 0.6f * c};
  y += c + block;
  l.labels[1] = {left, y, 3 * c, lh};
  y += lh;
  for (int i = 0; i < bag; ++i)
    l.bag.push_back({left + static_cast<float>(i % bag_cols) * (c + g),
                     y + static_cast<float>(i / bag_cols) * (c + g), c, c});
  y += static_cast<float>(bag_rows) * (c + g) - g + block;
  l.labels[2] = {left, y, 3 * c, lh};
  y += lh;
  for (int i = 0; i < belt; ++i)
    l.belt.push_back({left + static_cast<float>(i) * (c + g), y, c, c});
  y += c + block;
  if (chest > 0) {
    l.labels[3] = {left, y, 3 * c, lh};
    y += lh;
    for (int i = 0; i < chest; ++i)
      l.chest.push_back({left + static_cast<float>(i % bag_cols) * (c + g),
                         y + static_cast<float>(i / bag_cols) * (c + g), c, c});
    y += static_cast<float>(chest_rows) * (c + g) - g + block;
  }
  l.tooltip = {left, y, avail_w, std::max(bottom - y, c)};
  return l;
}

}  // namespace

WindowFrame WindowFrame::Of(const HudMetrics& m) {
  WindowFrame f;
  const float u = m.u;
  f.frame = {3 * u, 3 * u, m.w - 6 * u, m.h - 6 * u};
  const float tab_w = std::min(22 * u, (f.frame.w - 14 * u) / 2);
  f.inventoryTab = {f.frame.x + 2 * u, f.frame.y + 1.5f * u, tab_w, 7 * u};
  f.craftingTab = {f.inventoryTab.x + tab_w + u, f.inventoryTab.y, tab_w, 7 * u};
  f.close = {f.frame.x + f.frame.w - 9 * u, f.inventoryTab.y, 7 * u, 7 * u};
  f.bodyTop = f.frame.y + 10.5f * u;
  return f;
}

std::string ItemWindow::Describe(const survival_kit::ItemInstance& item) {
  const survival_kit::ItemDefinition& d = item.Definition();
  std::string out = d.Category;
  if (d.StackSize > 1)
    out += ", " + std::to_string(item.CurrentInStack()) + " in a stack of " +
           std::to_string(d.StackSize);
  if (!d.Description.empty()) out += "\n" + d.Description;
  const survival_kit::ConsumableEffects& e = d.Consumable;
  std::string effects;
  const auto effect = [&](const char* what, float v) {
    if (v != 0) effects += (effects.empty() ? "" : ", ") + std::string(what) + " " + Signed(v);
  };
  effect("Health", e.Health);
  effect("Food", e.Hunger);
  effect("Water", e.Thirst);
  effect("Stamina", e.Stamina);
  if (!effects.empty()) out += "\n" + effects;
  if (d.Slot != survival_kit::EquipmentSlot::None)
    out += "\nWorn on the " + std::string(survival_kit::EquipmentSlotName(d.Slot)) + ", defence " +
           Signed(static_cast<float>(d.Defense));
  if (d.Hand.Use == survival_kit::HandUse::Tool && !d.Hand.Gathers.empty())
    out += "\nGathers " + d.Hand.Gathers.front();
  if (d.Hand.Use == survival_kit::HandUse::Melee || d.Hand.Use == survival_kit::HandUse::Ranged)
    out += "\nDamage " + std::to_string(static_cast<int>(d.Hand.Damage));
  for (const survival_kit::ItemPropertyValue& p : item.Properties()) {
    if (p.Type() == survival_kit::PropertyType::Bool) {
      if (std::get<bool>(p.Value)) out += "\n" + p.Name;
    } else if (p.Type() != survival_kit::PropertyType::Text) {
      out += "\n" + p.Name + " " + std::to_string(static_cast<int>(p.AsFloat()));
    }
  }
  return out;
}

std::vector<ItemWindow::Grid> ItemWindow::Grids() {
  auto* inventory = survival_kit::InventoryManager::Instance();
  std::vector<Grid> out;
  if (!inventory) return out;
  out.push_back({&equipment, inventory->Collection(survival_kit::kEquipmentCollection)});
  out.push_back({&bag, inventory->Collection(survival_kit::kInventoryCollection)});
  out.push_back({&belt, inventory->Collection(survival_kit::kHotbarCollection)});
  survival_kit::Container* open = inventory->OpenedContainer();
  out.push_back({&chest, open ? &open->Items() : nullptr});
  return out;
}

survival_kit::ItemCell* ItemWindow::CellOf(const Spot& spot) const {
  return spot.grid ? spot.grid->CellAt(spot.index) : nullptr;
}

ItemCellView* ItemWindow::ViewOf(const Spot& spot) {
  for (Grid& g : Grids())
    if (g.grid == spot.grid && spot.grid && spot.index < g.views->size())
      return &(*g.views)[spot.index];
  return nullptr;
}

ItemWindow::Spot ItemWindow::CellAt(engine::Vec2 px) {
  if (!bagPage || !bagPage->activeInHierarchy()) return {};
  const HudMetrics m = HudMetrics::Of(engine().screen());
  for (Grid& g : Grids()) {
    if (!g.grid) continue;
    const size_t n = std::min(g.views->size(), g.grid->Slots.size());
    for (size_t i = 0; i < n; ++i)
      if ((*g.views)[i].face && (*g.views)[i].face->enabled() &&
          (*g.views)[i].rectPx(m).Contains(px))
        return {g.grid, i};
  }
  return {};
}

bool ItemWindow::Drop(const Spot& from, const Spot& to) {
  auto* inventory = survival_kit::InventoryManager::Instance();
  survival_kit::ItemCell* cell = CellOf(from);
  if (!inventory || !cell || !cell->HasItem() || !to.valid() || from == to) return false;
  const int count = cell->CurrentItem->CurrentInStack();
  const bool half = splitMode || engine().input().Held(engine::actions::kSprint);
  const int amount = half ? std::max(1, count / 2) : -1;
  return inventory->MoveItem(*from.grid, from.index, *to.grid, to.index, amount);
}

void ItemWindow::OnTap(const Spot& spot) {
  if (selected_.valid() && selected_ == spot) {
    selected_ = {};
    return;
  }
  survival_kit::ItemCell* chosen = CellOf(selected_);
  if (chosen && chosen->HasItem()) {
    Drop(selected_, spot);
    selected_ = {};
    return;
  }
  survival_kit::ItemCell* cell = CellOf(spot);
  selected_ = cell && cell->HasItem() ? spot : Spot{};
}

void ItemWindow::TakeClick(engine::Vec2 press, engine::Vec2 release) {
  // The window's buttons (tabs, close, the half switch) first, by the layer's own rule.
  engine::Ui& ui = engine().ui();
  if (engine::UiButton* b = ui.ButtonAt(release, this); b && b == ui.ButtonAt(press, this)) {
    b->Click();
    return;
  }
  const Spot from = CellAt(press), to = CellAt(release);
  if (!from.valid()) {
    selected_ = {};
    return;
  }
  if (!to.valid()) return;  // let go over the frame: nothing moves
  if (from == to) {
    OnTap(from);
    return;
  }
  Drop(from, to);
  selected_ = {};
}

void ItemWindow::OnEnable() {
  UiLayer::OnEnable();
  selected_ = {};
  dragging_ = false;
  Layout();
}

void ItemWindow::OnDisable() {
  selected_ = {};
  dragging_ = false;
  drag_from_ = {};
  UiLayer::OnDisable();
}

void ItemWindow::OnUpdate() {
  const engine::Input& in = engine().input();
  const bool pressing = engine().interfaceLayers().pressOwner() == this && in.pointerHeld(0);
  if (!pressing) {
    dragging_ = false;
    drag_from_ = {};
    return;
  }
  if (!drag_from_.valid()) drag_from_ = CellAt(in.pressPosition(0));
  survival_kit::ItemCell* cell = CellOf(drag_from_);
  const float moved = glm::length(in.pointerPosition() - in.pressPosition(0));
  if (cell && cell->HasItem() && moved > 1.2f * HudMetrics::Of(engine().screen()).u)
    dragging_ = true;
}

void ItemWindow::OnLateUpdate() {
  Layout();
}

void ItemWindow::Layout() {
  const HudMetrics m = HudMetrics::Of(engine().screen());
  const WindowFrame f = WindowFrame::Of(m);
  const float u = m.u;
  if (dim) Place(*dim, m, {0, 0, m.w, m.h});
  if (frame) Place(*frame, m, f.frame);
  auto* hud = survival_kit::HudController::Instance();
  const bool on_bag = !hud || hud->Page.Get() != survival_kit::HudPage::Crafting;
  const auto tab = [&](engine::UiButton* b, engine::Rect r, bool current) {
    if (!b) return;
    Place(*b, m, r);
    b->color = current ? colors::kAccent : colors::kButton;
  };
  tab(inventoryTab.get(), f.inventoryTab, on_bag);
  tab(craftingTab.get(), f.craftingTab, !on_bag);
  if (close) Place(*close, m, f.close);
  if (!bagPage || !bagPage->activeInHierarchy()) return;

  std::vector<Grid> grids = Grids();
  const auto count = [](const Grid& g) {
    return g.grid ? static_cast<int>(std::min(g.views->size(), g.grid->Slots.size())) : 0;
  };
  const BagLayout l =
      LayOutBag(m, f, count(grids[0]), count(grids[1]), count(grids[2]), count(grids[3]));
  const std::vector<engine::Rect>* rects[] = {&l.equipment, &l.bag, &l.belt, &l.chest};
  for (size_t k = 0; k < grids.size(); ++k) {
    std::vector<ItemCellView>& views = *grids[k].views;
    for (size_t i = 0; i < views.size(); ++i) {
      const bool shown = i < rects[k]->size();
      views[i].SetEnabled(shown);
      if (!shown) continue;
      views[i].Place(m, (*rects[k])[i]);
      const Spot spot{grids[k].grid, i};
      views[i].Show(CellOf(spot), selected_ == spot || (dragging_ && drag_from_ == spot));
    }
  }
  for (size_t k = 0; k < labels.size(); ++k) {
    if (!labels[k]) continue;
    const bool shown = k < 3 || !l.chest.empty();
    labels[k]->SetEnabled(shown);
    Place(*labels[k], m, l.labels[k]);
    SetFont(*labels[k], m, l.labelHeight * 0.7f);
  }
  if (split) {
    Place(*split, m, l.split);
    split->color = splitMode ? colors::kAccent : colors::kButton;
  }

  // The tooltip: what is dragged, else what the pointer rests on, else what is chosen.
  const engine::Input& in = engine().input();
  Spot about = dragging_ ? drag_from_ : CellAt(in.pointerPosition());
  if (!CellOf(about) || !CellOf(about)->HasItem()) about = selected_;
  survival_kit::ItemCell* described = CellOf(about);
  const bool has = described && described->HasItem();
  if (tooltip) {
    tooltip->SetEnabled(true);
    Place(*tooltip, m, l.tooltip);
  }
  if (tooltipName) {
    tooltipName->text = has ? described->CurrentItem->Name() : "";
    Place(*tooltipName, m, {l.tooltip.x + u, l.tooltip.y + u, l.tooltip.w - 2 * u, 4 * u});
    SetFont(*tooltipName, m, 3.2f * u);
  }
  if (tooltipText) {
    tooltipText->text = has ? Describe(*described->CurrentItem)
                            : "Drag a stack to move it, or tap it and then a cell. Turn on "
                              "Half to split a stack.";
    // Under the name, as many lines as it takes (the text sits in the middle of its box).
    const float lines = 1 + static_cast<float>(std::count(tooltipText->text.begin(),
                                                          tooltipText->text.end(), '\n'));
    const float height = std::min(l.tooltip.h - 6.5f * u, (lines + 1.5f) * 3.2f * u);
    Place(*tooltipText, m, {l.tooltip.x + u, l.tooltip.y + 5.5f * u, l.tooltip.w - 2 * u, height});
    SetFont(*tooltipText, m, 2.4f * u);
  }

  // What is dragged follows the pointer.
  survival_kit::ItemCell* dragged = dragging_ ? CellOf(drag_from_) : nullptr;
  dragIcon.SetEnabled(dragged && dragged->HasItem());
  if (dragged && dragged->HasItem()) {
    dragIcon.Show(dragged, false);
    dragIcon.Place(m, Around(in.pointerPosition(), {l.c * 0.9f, l.c * 0.9f}));
  }
}

}  // namespace survival::hud
