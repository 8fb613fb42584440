#include "survival/character_equipment.h"

#include "kits/survival/items/inventory_manager.h"

void CharacterEquipment::OnStart() {
  if (auto* inventory = survival_kit::InventoryManager::Instance()) {
    inventory->EquipmentChanged.AddListener({this, &CharacterEquipment::On_EquipmentChanged});
    hooked_ = true;
  }
}

void CharacterEquipment::OnDestroy() {
  if (!hooked_) return;
  if (auto* inventory = survival_kit::InventoryManager::Instance())
    inventory->EquipmentChanged.RemoveListener({this, &CharacterEquipment::On_EquipmentChanged});
}

void CharacterEquipment::On_EquipmentChanged(survival_kit::ItemCell* const& holder) {
  for (EquipmentPiece& piece : m_EquipmentPieces) {
    if (holder && holder->HasItem() && holder->CurrentItem->Name() == piece.ItemName()) {
      piece.SetCorrespondingHolder(holder);
      if (piece.Object()) piece.Object()->SetActive(true);
      if (m_Underwear && holder->CurrentItem->HasProperty(kDisableUnderwear))
        m_Underwear->SetActive(false);
    } else if (piece.CorrespondingHolder() == holder) {
      piece.SetCorrespondingHolder(nullptr);
      if (piece.Object()) piece.Object()->SetActive(false);
    }
  }
  HandleUnderwear();
}

void CharacterEquipment::HandleUnderwear() {
  if (!m_Underwear || m_Underwear->activeSelf()) return;
  for (const EquipmentPiece& piece : m_EquipmentPieces) {
    survival_kit::ItemCell* holder = piece.CorrespondingHolder();
    if (holder && holder->HasItem() && holder->CurrentItem->HasProperty(kDisableUnderwear)) return;
  }
  m_Underwear->SetActive(true);
}
