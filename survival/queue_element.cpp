#include "survival/queue_element.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "kits/survival/items/inventory_manager.h"
#include "survival/slot_collection_tools.h"

void QueueElement::Initialize(const survival_kit::CraftOrder& craftData,
                              survival_kit::ItemGrid& inventory) {
  if (m_Initialized || !craftData.Result || !craftData.Result->Recipe) return;
  for (const survival_kit::RecipeIngredient& ing : craftData.Result->Recipe->Ingredients) {
    int removed = 0;
    SlotCollectionTools::RemoveItems(ing.Name, craftData.Amount * ing.Amount, inventory.Slots,
                                     removed);
  }
  m_Result = craftData.Result;
  if (m_Icon) m_Icon->sprite = m_Result->Icon;
  ShowTime(m_Result->Recipe->Duration, craftData.Amount);
  SetProgress(0);
  m_CraftData = craftData;
  m_Inventory = &inventory;
  m_AmountToCraftRemained = craftData.Amount;
  m_Initialized = true;
}

void QueueElement::StartCrafting() {
  if (m_Initialized) StartRoutine(Crafting());
}

void QueueElement::ShowTime(int seconds, int amount) {
  if (m_RemainedTime)
    m_RemainedTime->text = std::to_string(seconds) + "s (x" + std::to_string(amount) + ")";
}

void QueueElement::SetProgress(float fill) {
  if (m_ProgressBar) m_ProgressBar->fillAmount = fill;
}

void QueueElement::Finish() {
  Complete.Send();
  engine().Destroy(gameObject());
}

engine::Routine QueueElement::Crafting() {
  if (m_AmountToCraftRemained <= 0) {
    Finish();
    co_return;
  }
  const float duration = static_cast<float>(m_Result->Recipe->Duration);
  float remaining = duration;
  while (true) {
    while (remaining <= 0) {
      int added = 0;
      SlotCollectionTools::AddItem(m_Result, 1, m_Inventory->Slots, added);
      --m_AmountToCraftRemained;
      SetProgress(0);
      ShowTime(0, m_AmountToCraftRemained);
      if (m_AmountToCraftRemained <= 0) {
        Finish();
        co_return;
      }
      remaining = duration;
    }
    co_await engine::NextFrame{};
    remaining = std::max(0.f, remaining - engine().time().deltaTime);
    ShowTime(static_cast<int>(std::ceil(remaining)), m_AmountToCraftRemained);
    SetProgress(1.f - remaining / duration);
  }
}

void QueueElement::CancelCrafting() {
  if (m_AmountToCraftRemained > 0 && m_Inventory) {
    auto* inventory = survival_kit::InventoryManager::Instance();
    const survival_kit::ItemCatalog* catalog = inventory ? inventory->Catalog() : nullptr;
    for (const survival_kit::RecipeIngredient& ing : m_Result->Recipe->Ingredients) {
      survival_kit::ItemDefinitionRef def = catalog ? catalog->FindByName(ing.Name) : nullptr;
      int added = 0;
      if (def)
        SlotCollectionTools::AddItem(def, m_AmountToCraftRemained * ing.Amount, m_Inventory->Slots,
                                     added);
    }
    // Refunded once: a second press of a row already on its way out gives nothing.
    m_AmountToCraftRemained = 0;
  }
  survival_kit::CraftRow* self = this;
  Cancel.Send(self);
  StopAllRoutines();
  engine().Destroy(gameObject());
}
