#include "survival/crafting_menu.h"

#include <functional>

#include "engine/engine.h"
#include "engine/log.h"
#include "kits/survival/presentation/hud_controller.h"

void CraftingMenu::OnCreate() {
  m_Categories.clear();
  std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& o) {
    for (auto* tab : o.GetComponents<survival_kit::CraftingTab>()) m_Categories.emplace_back(tab);
    for (engine::GameObject* child : o.children())
      if (child->activeInHierarchy()) collect(*child);
  };
  collect(gameObject());
  if (m_Categories.empty()) {
    engine::log::Warning("No categories were found as children, this menu is useless!");
    return;
  }
  for (auto& tab : m_Categories)
    tab->Pressed.AddListener({this, &CraftingMenu::On_CategorySelected});
}

void CraftingMenu::OnStart() {
  if (m_SelectionHighlight && !m_Categories.empty() && m_Categories.front()) {
    engine::GameObject* parent = m_Categories.front()->gameObject().parent();
    engine::GameObject& copy = scene().Instantiate(m_SelectionHighlight, engine::Vec3(0, 0, 0),
                                                   engine::Quat(1, 0, 0, 0), parent);
    copy.transform().SetLocalScale({1, 1, 1});
    copy.SetActive(false);
    m_SpawnedBackground = &copy;
  }
  if (m_FirstSelected) {
    SelectedCategory.Set(m_FirstSelected);
    On_CategorySelected(m_FirstSelected.get());
  }
  if (auto* hud = survival_kit::HudController::Instance())
    hud->RequestedCategory.AddChangeListener({this, &CraftingMenu::OnRequestedCategory});
}

void CraftingMenu::OnDestroy() {
  for (auto& tab : m_Categories)
    if (tab) tab->Pressed.RemoveListener({this, &CraftingMenu::On_CategorySelected});
  if (auto* hud = survival_kit::HudController::Instance())
    hud->RequestedCategory.RemoveChangeListener({this, &CraftingMenu::OnRequestedCategory});
}

void CraftingMenu::On_CategorySelected(survival_kit::CraftingTab* const& selectedCategory) {
  if (!selectedCategory) return;
  if (m_SelectionHighlight && m_SpawnedBackground) {
    engine::GameObject& highlight = *m_SpawnedBackground;
    if (!highlight.activeSelf()) highlight.SetActive(true);
    if (highlight.siblingIndex() != 0) highlight.SetSiblingIndex(0);
    highlight.transform().SetPosition(selectedCategory->transform().position());
  }
  if (m_CategoryName) m_CategoryName->text = selectedCategory->DisplayName;
  SelectedCategory.Set(selectedCategory);
}

void CraftingMenu::OnRequestedCategory() {
  auto* hud = survival_kit::HudController::Instance();
  if (!hud) return;
  for (auto& tab : m_Categories)
    if (tab && tab->Category == hud->RequestedCategory.Get()) {
      survival_kit::CraftingTab* chosen = tab.get();
      On_CategorySelected(chosen);
      return;
    }
}
