#pragma once
// The crafting queue: the tryer of the inventory's craft request. Each accepted order becomes a
// row (from the row template) at the top of the queue; the rows run one at a time, first come,
// first served. A full queue, or an order whose ingredients are not all in the inventory, is
// refused.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "kits/survival/crafting/craft_row.h"
#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

class CraftQueue : public engine::Component {
 public:
  engine::Prefab rowTemplate;                  // builds a row that carries a CraftRow
  engine::Ref<engine::GameObject> rowsParent;  // the queue's list of rows (this object if none)
  int maxRows = 6;
  engine::Ref<InventoryManager> inventory;  // the scene's inventory if none

  void OnStart() override;
  void OnDestroy() override;

  // The rows, top first (the newest on top).
  std::vector<CraftRow*> Rows() const;
  CraftRow* ActiveRow() const { return active_.get(); }
  size_t WaitingCount() const;

 private:
  static bool CanPay(const ItemGrid& grid, const ItemDefinition& item, int amount);
  bool OnCraftRequest(CraftOrder& order);
  void OnRowCancel(CraftRow* const& row);
  void OnActiveComplete();
  void StartNext();
  void Begin(CraftRow& row);
  void Forget(CraftRow* row);

  engine::Ref<InventoryManager> hooked_;
  std::vector<engine::Ref<CraftRow>> rows_;     // top first
  std::vector<engine::Ref<CraftRow>> waiting_;  // oldest first
  engine::Ref<CraftRow> active_;
};

}  // namespace survival_kit
