#pragma once
// The crafting window's tab bar: remembers the selected category, moves a highlight behind the
// chosen tab and shows its name. The recipe list listens to SelectedCategory. A crafting station
// that asks the HUD for a category selects that tab.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "kits/survival/crafting/crafting_tab.h"
#include "kits/survival/primitives/observed_value.h"

class CraftingMenu : public engine::Component {
 public:
  survival_kit::ObservedValue<engine::Ref<survival_kit::CraftingTab>> SelectedCategory{nullptr};
  engine::Ref<survival_kit::CraftingTab> m_FirstSelected;
  engine::Prefab m_SelectionHighlight;  // none when empty
  engine::Ref<engine::UiText> m_CategoryName;
  std::vector<engine::Ref<survival_kit::CraftingTab>> m_Categories;
  engine::Ref<engine::GameObject> m_SpawnedBackground;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void On_CategorySelected(survival_kit::CraftingTab* const& selectedCategory);

 private:
  void OnRequestedCategory();
};
