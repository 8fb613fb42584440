#pragma once
// Makes worn clothing visible: for each piece it knows, a body object shows while an equipment
// holder holds an item of that name and hides when the item leaves; the underwear hides while
// any worn item carries the property "Disable Underwear".
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "kits/survival/items/item_cell.h"

inline constexpr const char* kDisableUnderwear = "Disable Underwear";

class EquipmentPiece {
 public:
  EquipmentPiece() = default;
  EquipmentPiece(std::string itemName, engine::Ref<engine::GameObject> object)
      : m_ItemName(std::move(itemName)), m_Object(std::move(object)) {}

  survival_kit::ItemCell* CorrespondingHolder() const { return m_CorrespondingHolder; }
  void SetCorrespondingHolder(survival_kit::ItemCell* holder) { m_CorrespondingHolder = holder; }
  const std::string& ItemName() const { return m_ItemName; }
  engine::GameObject* Object() const { return m_Object.get(); }

 private:
  // The holders belong to the inventory, which outlives the character's pieces.
  survival_kit::ItemCell* m_CorrespondingHolder = nullptr;
  std::string m_ItemName;
  engine::Ref<engine::GameObject> m_Object;
};

class CharacterEquipment : public engine::Component {
 public:
  std::vector<EquipmentPiece> m_EquipmentPieces;
  engine::Ref<engine::GameObject> m_Underwear;

  void OnStart() override;
  void OnDestroy() override;

  void On_EquipmentChanged(survival_kit::ItemCell* const& holder);
  void HandleUnderwear();

 private:
  bool hooked_ = false;
};
