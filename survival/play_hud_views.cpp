#include "survival/play_hud_views.h"

#include "session/marks_palette.h"
#include "session/player_options.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/player/hotbar.h"
#include "survival/queue_element.h"

namespace survival::hud {

namespace {

const HudMetrics Metrics(const engine::Component& c) {
  return HudMetrics::Of(c.engine().screen());
}

bool WindowOpen(survival_kit::HudController* hud) {
  return hud && hud->Page.Get() != survival_kit::HudPage::None;
}

void Show(engine::UiElement* e, bool on) {
  if (e && e->enabled() != on) e->SetEnabled(on);
}

}  // namespace

void VitalsView::OnLateUpdate() {
  PlayerEventHandler* hub = Player();
  if (!hub) return;
  const HudMetrics m = Metrics(*this);
  const float values[4] = {hub->Health.Get(), hub->Stamina.Get(), hub->Hunger.Get(),
                           hub->Thirst.Get()};
  const float u = m.u;
  // Upright, the instruction and the kill counter above it take more of the height.
  const float top = m.h > m.w ? 0.245f : 0.22f;
  const float x = std::max(2 * u, 0.02f * m.w), y0 = std::max(top * m.h, 24 * u);
  const float label_w = 11 * u, bar_w = 24 * u, row = 4.2f * u, bar_h = 2.6f * u;
  if (panel) Place(*panel, m, {x - u, y0 - u, label_w + bar_w + 3 * u, 4 * row + u});
  for (size_t i = 0; i < bars.size(); ++i) {
    const float y = y0 + static_cast<float>(i) * row;
    if (labels[i]) {
      Place(*labels[i], m, {x, y, label_w, bar_h});
      SetFont(*labels[i], m, 2.3f * u);
    }
    if (bars[i]) {
      Place(*bars[i], m, {x + label_w + u, y, bar_w, bar_h});
      bars[i]->SetValue(values[i]);
      // A vital running low shows it.
      bars[i]->fillColor = values[i] < 25 ? colors::kBad
                           : i == 0       ? engine::Color{0.8f, 0.22f, 0.2f, 1}
                           : i == 1       ? engine::Color{0.9f, 0.75f, 0.25f, 1}
                           : i == 2       ? engine::Color{0.8f, 0.5f, 0.2f, 1}
                                          : engine::Color{0.3f, 0.6f, 0.9f, 1};
    }
  }
}

engine::Rect HotbarView::SlotRect(const HudMetrics& m, int index, int count) {
  const float c = 9.5f * m.u, gap = m.u;
  const float total = static_cast<float>(count) * c + static_cast<float>(count - 1) * gap;
  const float step = static_cast<float>(index) * (c + gap);
  // A landscape screen squarer than 7:4 has no room between the thumbs' controls at the foot:
  // the row goes to the left, above the stick (at a tablet's density the stick reaches about a
  // third of the height up).
  if (!m.portrait && m.w < 1.75f * m.h) return {2 * m.u + step, m.h - 38 * m.u - c, c, c};
  const float bottom = m.portrait ? 0.74f * m.h : m.h - 2 * m.u;
  return {m.w / 2 - total / 2 + step, bottom - c, c, c};
}

void HotbarView::OnLateUpdate() {
  auto* inventory = survival_kit::InventoryManager::Instance();
  PlayerEventHandler* hub = Player();
  survival_kit::ItemGrid* grid =
      inventory ? inventory->Collection(survival_kit::kHotbarCollection) : nullptr;
  const bool shown = hub && hub->Alive() && !hub->Sleep.Active() && !WindowOpen(Controller()) &&
                     !hub->SelectBuildable.Active();
  auto* hotbar = hub ? hub->gameObject().GetComponent<survival_kit::Hotbar>() : nullptr;
  const HudMetrics m = Metrics(*this);
  const int n = static_cast<int>(slots.size());
  for (int i = 0; i < n; ++i) {
    ItemCellView& v = slots[static_cast<size_t>(i)];
    const bool has = grid && i < static_cast<int>(grid->Slots.size());
    v.SetEnabled(shown && has);
    if (!has) continue;
    v.Show(grid->CellAt(static_cast<size_t>(i)), hotbar && hotbar->SelectedIndex.Get() == i);
    v.Place(m, SlotRect(m, i, n));
  }
}

std::string PromptView::Prompt() {
  PlayerEventHandler* hub = Player();
  if (!hub || !hub->Alive() || hub->Sleep.Active() || WindowOpen(Controller())) return "";
  const LookRayDataRef ray = hub->RaycastData.Get();
  if (!ray || !ray->IsInteractable || !ray->InteractableObject) return "";
  return ray->InteractableObject->Prompt();
}

void PromptView::OnLateUpdate() {
  const std::string prompt = Prompt();
  const HudMetrics m = Metrics(*this);
  if (text) {
    text->text = prompt;
    Show(text.get(), !prompt.empty());
    Place(*text, m, Around({m.w / 2, m.h / 2 + 8 * m.u}, {50 * m.u, 5 * m.u}));
    SetFont(*text, m, 3.2f * m.u);
  }
  if (panel) {
    Show(panel.get(), !prompt.empty());
    // As wide as the words, roughly: a glyph is about half as wide as it is high.
    const float width = std::min(50 * m.u, (static_cast<float>(prompt.size()) * 1.8f + 4) * m.u);
    Place(*panel, m, Around({m.w / 2, m.h / 2 + 8 * m.u}, {width, 5.2f * m.u}));
  }
}

void StatusView::OnLateUpdate() {
  PlayerEventHandler* hub = Player();
  if (!hub) return;
  const HudMetrics m = Metrics(*this);
  const bool window = WindowOpen(Controller());
  const engine::Rect slot = HotbarView::SlotRect(m, 0, 6);
  const float line = 3.6f * m.u;

  std::string craft;
  if (queue)
    if (auto* row = dynamic_cast<QueueElement*>(queue->ActiveRow()); row && row->m_Result)
      craft = row->m_Result->Name + "  " + (row->m_RemainedTime ? row->m_RemainedTime->text : "");
  if (crafting) {
    crafting->text = craft;
    // Not under the building wheel, whose pieces it would show through.
    Show(crafting.get(),
         !craft.empty() && !window && hub->Alive() && !hub->SelectBuildable.Active());
    Place(*crafting, m, {0, slot.y - 1.6f * line, m.w, line});
    SetFont(*crafting, m, 2.6f * m.u);
  }

  std::string build;
  engine::Color build_color = colors::kText;
  if (const auto piece = hub->SelectedBuildable.Get(); piece && !hub->SelectBuildable.Active()) {
    auto* wheel = hub->gameObject().GetComponent<survival_kit::BuildingWheel>();
    if (wheel && !wheel->HasMaterials(*piece)) {
      build = piece->Name + ": needs";
      for (const auto& r : piece->Requirements)
        build += " " + std::to_string(r.Amount) + " " + r.Name;
      build_color = colors::kBad;
    } else if (wheel && wheel->Preview.Get() == survival_kit::PreviewState::Invalid) {
      build = piece->Name + ": no room here";
      build_color = colors::kBad;
    } else {
      build = "Place " + piece->Name;
      build_color = colors::kGood;
    }
  }
  if (building) {
    building->text = build;
    building->color = build_color;
    Show(building.get(), !build.empty() && !window && hub->Alive());
    Place(*building, m, {0, slot.y - 1.6f * line - (craft.empty() ? 0 : line), m.w, line});
    SetFont(*building, m, 2.8f * m.u);
  }

  std::string words;
  if (!hub->Alive())
    words = "You fell. The wild will have you back soon.";
  else if (hub->Sleep.Active())
    words = "Sleeping...";
  if (shade) {
    Show(shade.get(), !words.empty());
    Place(*shade, m, {0, 0, m.w, m.h});
  }
  if (notice) {
    notice->text = words;
    Show(notice.get(), !words.empty());
    Place(*notice, m, Around({m.w / 2, m.h * 0.42f}, {m.w * 0.9f, 8 * m.u}));
    SetFont(*notice, m, 4.2f * m.u);
  }
}

void DamageView::OnLateUpdate() {
  const HudMetrics m = Metrics(*this);
  const PlayerOptions& options = player_options::Current();
  if (blood) {
    Place(*blood, m, {0, 0, m.w, m.h});
    // A player who asked for fewer flashes sees the hit as a faint tint, never a full flash.
    if (options.reducedFlashes) blood->color.a = std::min(blood->color.a, kReducedFlashAlpha);
  }
  if (indicator && damage) {
    const marks::Style style = marks::DamageIndicator(options.colourSafe);
    const float alpha = indicator->color.a;
    indicator->color = style.color;
    indicator->color.a = alpha;
    indicator->sprite = style.sprite;
    const engine::Vec2 off = damage->IndicatorOffset() * CanvasScale(m);
    // Canvas y runs up, the screen's down.
    Place(*indicator, m,
          Around({m.w / 2 + off.x, m.h / 2 - off.y}, {style.width * m.u, style.height * m.u}));
  }
}

void HudPages::OnUpdate() {
  auto* hud = Controller();
  PlayerEventHandler* hub = Player();
  const auto page = hud ? hud->Page.Get() : survival_kit::HudPage::None;
  const auto set = [](engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
  };
  set(window.get(), page != survival_kit::HudPage::None);
  set(inventory.get(), page == survival_kit::HudPage::Inventory);
  set(craftingPage.get(), page == survival_kit::HudPage::Crafting);
  set(wheel.get(), hub && hub->SelectBuildable.Active());
}

}  // namespace survival::hud
