#include "survival/crafting_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/presentation/hud_controller.h"
#include "survival/item_window.h"
#include "survival/queue_element.h"

namespace survival::hud {

namespace {

// A queue row's own widgets, found by their names under the row.
template <class T>
T* RowPart(engine::GameObject& row, const std::string& name) {
  for (engine::GameObject* child : row.children())
    if (child->name() == name) return child->GetComponent<T>();
  return nullptr;
}

}  // namespace

survival_kit::ItemDefinitionRef CraftingView::chosen() const {
  if (chosen_ < 0 || chosen_ >= static_cast<int>(recipes_.size())) return nullptr;
  return recipes_[static_cast<size_t>(chosen_)];
}

void CraftingView::OnEnable() {
  // A station asked for its category while the page was closed: show it now, once.
  if (auto* hud = survival_kit::HudController::Instance();
      hud && menu && !hud->RequestedCategory.Get().empty()) {
    for (auto& tab : menu->m_Categories)
      if (tab && tab->Category == hud->RequestedCategory.Get()) {
        survival_kit::CraftingTab* t = tab.get();
        menu->On_CategorySelected(t);
      }
    hud->RequestedCategory.SetAndDontUpdate(std::string());
  }
  Refresh();
  Layout();
}

void CraftingView::OnDisable() {
  ShowRows(false);
}

void CraftingView::SelectRecipe(int index) {
  if (index < 0 || index >= static_cast<int>(recipes_.size())) return;
  if (index != chosen_) amount_ = 1;
  chosen_ = index;
}

void CraftingView::ChangeAmount(int by) {
  amount_ = std::clamp(amount_ + by, 1, maxAmount);
}

void CraftingView::CraftItem() {
  auto* inventory = survival_kit::InventoryManager::Instance();
  const survival_kit::ItemDefinitionRef item = chosen();
  if (inventory && item) inventory->TryCraft(item->Name, amount_);
}

void CraftingView::Refresh() {
  // Until the menu has started, its first tab stands for its choice.
  const survival_kit::CraftingTab* tab = menu ? menu->SelectedCategory.Get().get() : nullptr;
  if (!tab && menu) tab = menu->m_FirstSelected.get();
  const std::string category = tab ? tab->Category : "";
  if (category == category_ && !recipes_.empty()) return;
  category_ = category;
  recipes_.clear();
  auto* inventory = survival_kit::InventoryManager::Instance();
  if (inventory && inventory->Catalog()) recipes_ = inventory->Catalog()->RecipesIn(category);
  chosen_ = 0;
  amount_ = 1;
}

void CraftingView::ShowRows(bool on) {
  if (!queue) return;
  for (survival_kit::CraftRow* row : queue->Rows())
    for (engine::GameObject* child : row->gameObject().children())
      for (engine::UiElement* e : child->GetComponents<engine::UiElement>())
        if (e->enabled() != on) e->SetEnabled(on);
}

void CraftingView::OnLateUpdate() {
  Refresh();
  Layout();
}

void CraftingView::Layout() {
  const HudMetrics m = HudMetrics::Of(engine().screen());
  const WindowFrame f = WindowFrame::Of(m);
  const float u = m.u;
  const float left = f.frame.x + 2 * u, right = f.frame.x + f.frame.w - 2 * u;
  const float bottom = f.frame.y + f.frame.h - 2 * u;
  const float avail_w = right - left;

  // Tabs across the top of the page; the highlight sits behind the chosen one.
  const float n = static_cast<float>(std::max<size_t>(tabs.size(), 1));
  const float tab_w = std::min(20 * u, (avail_w - (n - 1) * u) / n);
  const survival_kit::CraftingTab* current = menu ? menu->SelectedCategory.Get().get() : nullptr;
  if (!current && menu) current = menu->m_FirstSelected.get();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i]) continue;
    const engine::Rect r{left + static_cast<float>(i) * (tab_w + u), f.bodyTop, tab_w, 6 * u};
    Place(*tabs[i], m, r);
    const bool selected =
        current && tabs[i]->gameObject().GetComponent<survival_kit::CraftingTab>() == current;
    tabs[i]->color = selected ? colors::kAccent : colors::kButton;
    if (selected && menu && menu->m_SpawnedBackground)
      if (auto* glow = menu->m_SpawnedBackground->GetComponent<engine::UiPanel>())
        Place(*glow, m, {r.x - 0.6f * u, r.y - 0.6f * u, r.w + 1.2f * u, r.h + 1.2f * u});
  }

  const float top = f.bodyTop + 8 * u;
  engine::Rect list, detail, queue_area;
  if (!m.portrait) {
    const float gap = 2 * u;
    const float list_w = avail_w * 0.3f, detail_w = avail_w * 0.38f;
    list = {left, top, list_w, bottom - top};
    detail = {left + list_w + gap, top, detail_w, bottom - top};
    queue_area = {detail.x + detail_w + gap, top, right - (detail.x + detail_w + gap),
                  bottom - top};
  } else {
    const float list_h =
        5 * u + static_cast<float>(std::max<size_t>(recipes_.size(), 1)) * 7.5f * u;
    list = {left, top, avail_w, list_h};
    detail = {left, list.y + list_h + u, avail_w, 42 * u};
    queue_area = {left, detail.y + detail.h + 2 * u, avail_w,
                  bottom - (detail.y + detail.h + 2 * u)};
  }

  // The recipes of the category.
  if (categoryTitle) {
    Place(*categoryTitle, m, {list.x, list.y, list.w, 4 * u});
    SetFont(*categoryTitle, m, 3 * u);
  }
  auto* inventory = survival_kit::InventoryManager::Instance();
  for (size_t i = 0; i < recipeButtons.size(); ++i) {
    engine::UiButton* b = recipeButtons[i].get();
    if (!b) continue;
    const bool shown = i < recipes_.size();
    b->SetEnabled(shown);
    if (!shown) continue;
    b->label = recipes_[i]->Name;
    const bool can = inventory && inventory->HasIngredients(*recipes_[i], 1);
    b->color = static_cast<int>(i) == chosen_ ? colors::kAccent
               : can                          ? colors::kButton
                                              : engine::Color{0.17f, 0.15f, 0.13f, 0.95f};
    Place(*b, m, {list.x, list.y + 5 * u + static_cast<float>(i) * 7.5f * u, list.w, 6.5f * u});
  }

  // The chosen recipe.
  const survival_kit::ItemDefinitionRef item = chosen();
  if (detailPanel) Place(*detailPanel, m, detail);
  const float pad = 1.5f * u;
  float y = detail.y + pad;
  const auto line = [&](engine::UiText* t, const std::string& text, float font, float height,
                        engine::Color color = colors::kText) {
    if (!t) return;
    t->text = text;
    t->color = color;
    t->SetEnabled(!text.empty());
    Place(*t, m, {detail.x + pad, y, detail.w - 2 * pad, height});
    SetFont(*t, m, font);
    y += height;
  };
  line(recipeName.get(), item ? item->Name : "Nothing to make here", 3.8f * u, 5 * u);
  line(recipeText.get(), item ? item->Description : "", 2.4f * u, 6 * u, colors::kMuted);
  for (size_t i = 0; i < ingredients.size(); ++i) {
    std::string text;
    engine::Color color = colors::kText;
    if (item && item->Recipe && i < item->Recipe->Ingredients.size()) {
      const survival_kit::RecipeIngredient& ing = item->Recipe->Ingredients[i];
      const int need = ing.Amount * amount_;
      const int have =
          inventory ? inventory->Collection(survival_kit::kInventoryCollection)->CountOf(ing.Name)
                    : 0;
      text = ing.Name + "  " + std::to_string(have) + " / " + std::to_string(need);
      color = have >= need ? colors::kGood : colors::kBad;
    }
    line(ingredients[i].get(), text, 2.7f * u, 3.6f * u, color);
  }
  if (item && item->Recipe) {
    const int each = item->Recipe->Duration;
    line(recipeTime.get(),
         "Takes " + std::to_string(each * amount_) + " s" +
             (amount_ > 1 ? " (" + std::to_string(each) + " s each)" : ""),
         2.5f * u, 4 * u, colors::kMuted);
  } else {
    line(recipeTime.get(), "", 2.5f * u, 4 * u);
  }
  // How many, and the button.
  const float row_y = std::max(y + u, detail.y + detail.h - 8.5f * u);
  const float bw = 7 * u;
  if (amountDown) Place(*amountDown, m, {detail.x + pad, row_y, bw, bw});
  if (amountText) {
    amountText->text = "x" + std::to_string(amount_);
    Place(*amountText, m, {detail.x + pad + bw, row_y, bw, bw});
    SetFont(*amountText, m, 3.2f * u);
  }
  if (amountUp) Place(*amountUp, m, {detail.x + pad + 2 * bw, row_y, bw, bw});
  if (craft) {
    const float x = detail.x + pad + 3 * bw + u;
    Place(*craft, m, {x, row_y, detail.x + detail.w - pad - x, bw});
    craft->interactable = item && inventory && inventory->HasIngredients(*item, amount_);
    craft->SetEnabled(item != nullptr);
  }
  for (engine::UiButton* b : {amountDown.get(), amountUp.get()})
    if (b) b->SetEnabled(item != nullptr);

  // The queue, the newest order on top.
  if (queueTitle) {
    Place(*queueTitle, m, {queue_area.x, queue_area.y, queue_area.w, 4 * u});
    SetFont(*queueTitle, m, 3 * u);
    queueTitle->text = queue && !queue->Rows().empty() ? "Queue" : "Queue is empty";
  }
  if (!queue) return;
  ShowRows(true);
  float ry = queue_area.y + 5 * u;
  const float rh = 8 * u;
  for (survival_kit::CraftRow* row : queue->Rows()) {
    engine::GameObject& o = row->gameObject();
    auto* element = dynamic_cast<QueueElement*>(row);
    const bool fits = ry + rh <= queue_area.y + queue_area.h;
    for (engine::GameObject* child : o.children())
      for (engine::UiElement* e : child->GetComponents<engine::UiElement>())
        if (e->enabled() != fits) e->SetEnabled(fits);
    if (!fits) continue;
    const engine::Rect r{queue_area.x, ry, queue_area.w, rh - u};
    if (auto* frame_panel = RowPart<engine::UiPanel>(o, "RowFrame")) Place(*frame_panel, m, r);
    if (element && element->m_Icon) {
      Place(*element->m_Icon, m, {r.x + u, r.y + u, r.h - 2 * u, r.h - 2 * u});
      element->m_Icon->color =
          element->m_Result ? CategoryColor(element->m_Result->Category) : colors::kCell;
    }
    const float text_x = r.x + r.h + u, cancel = r.h - 2 * u;
    const float text_w = r.w - (text_x - r.x) - cancel - 2 * u;
    if (auto* name = RowPart<engine::UiText>(o, "RowName")) {
      name->text = element && element->m_Result ? element->m_Result->Name : "";
      name->align = engine::TextAlign::Left;
      Place(*name, m, {text_x, r.y + 0.5f * u, text_w * 0.6f, r.h * 0.55f});
      SetFont(*name, m, 2.6f * u);
    }
    if (element && element->m_RemainedTime) {
      element->m_RemainedTime->align = engine::TextAlign::Right;
      Place(*element->m_RemainedTime, m,
            {text_x + text_w * 0.6f, r.y + 0.5f * u, text_w * 0.4f, r.h * 0.55f});
      SetFont(*element->m_RemainedTime, m, 2.6f * u);
    }
    if (auto* track = RowPart<engine::UiPanel>(o, "RowTrack"))
      Place(*track, m, {text_x, r.y + r.h * 0.66f, text_w, r.h * 0.18f});
    if (element && element->m_ProgressBar) {
      element->m_ProgressBar->color = colors::kAccent;
      Place(*element->m_ProgressBar, m, {text_x, r.y + r.h * 0.66f, text_w, r.h * 0.18f});
    }
    if (auto* cancel_button = RowPart<engine::UiButton>(o, "CancelCrafting"))
      Place(*cancel_button, m, {r.x + r.w - cancel - u, r.y + u, cancel, cancel});
    ry += rh;
  }
}

}  // namespace survival::hud
