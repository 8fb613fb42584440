#pragma once
// The crafting page of the survivor's window: the category tabs (CraftingMenu's), the recipes of
// the chosen category, the chosen recipe's ingredients (what the bag holds of each), its time,
// how many to make and the craft button, and the queue: every order with its countdown, its
// progress and a button that cancels it (refunding what was not made yet).
//
//   SelectCategory(NAME)    a tab (CraftingTab, CraftingMenu)
//   SelectRecipe(i)         the i-th recipe of the category
//   CraftAmountDown/Up      how many units to order
//   CraftItem               orders them (greyed while the bag lacks an ingredient)
//   the queue's rows        QueueElement rows of the survivor's CraftQueue, each with its
//                           CancelCrafting button
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/survival/crafting/craft_queue.h"
#include "kits/survival/items/item_definition.h"
#include "survival/crafting_menu.h"
#include "survival/hud_widgets.h"
#include "survival/player_component.h"

namespace survival::hud {

class CraftingView : public HudComponent {
 public:
  engine::Ref<CraftingMenu> menu;
  std::vector<engine::Ref<engine::UiButton>> tabs;  // in the menu's order
  engine::Ref<engine::UiText> categoryTitle;        // the menu's m_CategoryName
  std::vector<engine::Ref<engine::UiButton>> recipeButtons;
  engine::Ref<engine::UiPanel> detailPanel;
  engine::Ref<engine::UiText> recipeName, recipeText, recipeTime, amountText;
  std::vector<engine::Ref<engine::UiText>> ingredients;
  engine::Ref<engine::UiButton> amountDown, amountUp, craft;
  engine::Ref<engine::UiText> queueTitle;
  engine::Ref<survival_kit::CraftQueue> queue;
  int maxAmount = 10;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void SelectRecipe(int index);
  void ChangeAmount(int by);
  void CraftItem();

  const std::vector<survival_kit::ItemDefinitionRef>& recipes() const { return recipes_; }
  survival_kit::ItemDefinitionRef chosen() const;
  int amount() const { return amount_; }

 private:
  void Refresh();
  void Layout();
  void ShowRows(bool on);

  std::string category_;
  std::vector<survival_kit::ItemDefinitionRef> recipes_;
  int chosen_ = 0;
  int amount_ = 1;
};

}  // namespace survival::hud
