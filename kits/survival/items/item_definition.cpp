#include "kits/survival/items/item_definition.h"

namespace survival_kit {

float ItemPropertyValue::AsFloat() const {
  switch (Type()) {
    case PropertyType::Bool:
      return std::get<bool>(Value) ? 1.f : 0.f;
    case PropertyType::Int:
      return static_cast<float>(std::get<int>(Value));
    case PropertyType::Float:
      return std::get<float>(Value);
    case PropertyType::Text:
      return 0.f;
  }
  return 0.f;
}

const char* EquipmentSlotName(EquipmentSlot slot) {
  switch (slot) {
    case EquipmentSlot::None:
      return "None";
    case EquipmentSlot::Head:
      return "Head";
    case EquipmentSlot::Torso:
      return "Torso";
    case EquipmentSlot::Legs:
      return "Legs";
    case EquipmentSlot::Feet:
      return "Feet";
  }
  return "None";
}

bool ItemDefinition::HasProperty(std::string_view name) const {
  for (const auto& p : Properties)
    if (p.Name == name) return true;
  return false;
}

}  // namespace survival_kit
