#include "kits/survival/items/item_instance.h"

#include <algorithm>

namespace survival_kit {

ItemInstance::ItemInstance(ItemDefinitionRef definition, int count,
                           const std::vector<ItemPropertyValue>* properties)
    : definition_(std::move(definition)),
      count_(std::clamp(count, 1, std::max(1, definition_->StackSize))),
      properties_(properties ? *properties : definition_->Properties) {}

void ItemInstance::SetCurrentInStack(int count) {
  count_ = count;
  StackChanged.Send();
}

bool ItemInstance::HasProperty(std::string_view name) const {
  return FindProperty(name) != nullptr;
}

const ItemPropertyValue* ItemInstance::FindProperty(std::string_view name) const {
  for (const auto& p : properties_)
    if (p.Name == name) return &p;
  return nullptr;
}

bool ItemInstance::SetProperty(const ItemPropertyValue& value) {
  for (auto& p : properties_)
    if (p.Name == value.Name) {
      p = value;
      PropertyChanged.Send(p);
      return true;
    }
  return false;
}

}  // namespace survival_kit
