#include "survival/inventory_grid_settings.h"

#include <string>

const std::vector<survival::FieldBinding<InventoryGridSettings>>& InventoryGridSettings::Fields() {
  using S = InventoryGridSettings;
  static const std::vector<survival::FieldBinding<S>> fields = {
      survival::Field("m_InventorySlots", &S::m_InventorySlots),
      survival::Field("m_HotbarSlots", &S::m_HotbarSlots),
      survival::Field("m_Columns", &S::m_Columns),
      survival::Field("m_EnableScrolling", &S::m_EnableScrolling),
      survival::Field("m_ScrollSensitivity", &S::m_ScrollSensitivity,
                      HideSwitchAttribute("m_EnableScrolling", true, 20.f)),
      survival::Field("m_Rows", &S::m_Rows, std::nullopt, ShowOnlyAttribute{}),
  };
  return fields;
}

namespace survival {

InventoryGridSettings LoadInventoryGridSettings(const survival_kit::ContentSource& source) {
  InventoryGridSettings s;
  if (auto root = survival_kit::ParseContent(source)) {
    InventoryGridSettings read = s;
    LoadFields(source, *root, read, InventoryGridSettings::Fields());
    // Counts keep their defaults when they make no grid, or one the HUD cannot show whole.
    auto count = [&](int InventoryGridSettings::*m, const char* name) {
      if (read.*m < 1)
        survival_kit::ContentError(source.file, name, "must be at least 1");
      else if (read.*m > InventoryGridSettings::kMaxSlots)
        survival_kit::ContentError(
            source.file, name,
            "must be at most " + std::to_string(InventoryGridSettings::kMaxSlots));
      else
        s.*m = read.*m;
    };
    count(&InventoryGridSettings::m_InventorySlots, "m_InventorySlots");
    count(&InventoryGridSettings::m_HotbarSlots, "m_HotbarSlots");
    count(&InventoryGridSettings::m_Columns, "m_Columns");
    s.m_EnableScrolling = read.m_EnableScrolling;
    s.m_ScrollSensitivity = read.m_ScrollSensitivity;
  }
  s.m_Rows = (s.m_InventorySlots + s.m_Columns - 1) / s.m_Columns;
  return s;
}

}  // namespace survival
