#include "survival/kit_hooks.h"

#include "kits/survival/hooks.h"
#include "survival/item_holder.h"
#include "survival/slot_collection_tools.h"

namespace survival {

void InstallSurvivalKitHooks() {
  survival_kit::Hooks& h = survival_kit::hooks();
  h.makeItemHolder = [] { return std::make_shared<ItemHolder>(); };
  h.addToSlots = [](const survival_kit::ItemDefinitionRef& item, int amount,
                    std::vector<survival_kit::ItemSlot>& slots,
                    const std::vector<survival_kit::ItemPropertyValue>* properties) {
    int added = 0;
    SlotCollectionTools::AddItem(item, amount, slots, added, properties);
    return added;
  };
  h.removeFromSlots = [](const std::string& name, int amount,
                         std::vector<survival_kit::ItemSlot>& slots) {
    int removed = 0;
    SlotCollectionTools::RemoveItems(name, amount, slots, removed);
    return removed;
  };
}

}  // namespace survival
