#pragma once
// One stack of an item in a cell: its definition, how many there are and its own copies of the
// property values. Changing the count always sends StackChanged (even to the same count), and
// changing a property sends PropertyChanged, so the cell that holds the stack can tell its
// watchers.
#include <string>
#include <string_view>
#include <vector>

#include "kits/survival/items/item_definition.h"
#include "kits/survival/primitives/signal.h"

namespace survival_kit {

class ItemInstance {
 public:
  // The count is clamped to 1 .. the stack size; the properties are copies of `properties`, or
  // of the definition's defaults when none are given.
  ItemInstance(ItemDefinitionRef definition, int count,
               const std::vector<ItemPropertyValue>* properties = nullptr);
  ItemInstance(const ItemInstance&) = delete;
  ItemInstance& operator=(const ItemInstance&) = delete;

  const ItemDefinition& Definition() const { return *definition_; }
  const ItemDefinitionRef& DefinitionRef() const { return definition_; }
  int Id() const { return definition_->Id; }
  const std::string& Name() const { return definition_->Name; }

  int CurrentInStack() const { return count_; }
  void SetCurrentInStack(int count);

  const std::vector<ItemPropertyValue>& Properties() const { return properties_; }
  bool HasProperty(std::string_view name) const;
  const ItemPropertyValue* FindProperty(std::string_view name) const;
  // Changes a property the item has; false (and nothing sent) for one it does not have.
  bool SetProperty(const ItemPropertyValue& value);

  Signal<ItemPropertyValue> PropertyChanged;
  Signal<> StackChanged;

 private:
  ItemDefinitionRef definition_;
  int count_ = 1;
  std::vector<ItemPropertyValue> properties_;
};

}  // namespace survival_kit
