#pragma once
// One order in the crafting queue, a row of the queue's list. When it is initialised it takes
// the ingredients for the whole order out of the inventory at once; then it makes the units one
// by one, each after the recipe's duration of game time, showing "{seconds}s (x{units left})"
// and the progress of the unit in hand; cancelled, it gives back the ingredients of every unit
// not yet made (the one in hand included).
//
// The grid belongs to the inventory, which outlives the rows of its queue.
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "kits/survival/crafting/craft_order.h"
#include "kits/survival/crafting/craft_row.h"
#include "kits/survival/items/item_cell.h"

class QueueElement : public survival_kit::CraftRow {
 public:
  engine::Ref<engine::UiImage> m_Icon;
  engine::Ref<engine::UiText> m_RemainedTime;
  engine::Ref<engine::UiImage> m_ProgressBar;
  survival_kit::CraftOrder m_CraftData;
  survival_kit::ItemDefinitionRef m_Result;
  survival_kit::ItemGrid* m_Inventory = nullptr;
  int m_AmountToCraftRemained = 0;
  bool m_Initialized = false;

  void Initialize(const survival_kit::CraftOrder& craftData,
                  survival_kit::ItemGrid& inventory) override;
  void StartCrafting() override;
  void CancelCrafting() override;

 private:
  engine::Routine Crafting();
  void ShowTime(int seconds, int amount);
  void SetProgress(float fill);
  void Finish();
};
