#pragma once
// One order in the crafting queue, as the queue drives it: initialised with the order and the
// collection that pays and receives, started when its turn comes, cancelled by its button. The
// game supplies the row itself (how it takes ingredients, counts down and refunds).
#include "engine/component.h"
#include "kits/survival/crafting/craft_order.h"
#include "kits/survival/items/item_cell.h"
#include "kits/survival/primitives/signal.h"

namespace survival_kit {

class CraftRow : public engine::Component {
 public:
  Signal<CraftRow*> Cancel;  // sent with the row when it is cancelled
  Signal<> Complete;         // sent when its last unit is made

  virtual void Initialize(const CraftOrder& craftData, ItemGrid& inventory) = 0;
  virtual void StartCrafting() = 0;
  virtual void CancelCrafting() = 0;
};

}  // namespace survival_kit
