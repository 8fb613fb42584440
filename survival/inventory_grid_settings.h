#pragma once
// How the survivor's item grids are laid out, a settings asset
// (content/survival/settings/inventory.json):
//
//   {"m_InventorySlots": 24, "m_HotbarSlots": 6, "m_Columns": 6,
//    "m_EnableScrolling": false, "m_ScrollSensitivity": 20}
//
// m_ScrollSensitivity only shows in the inspector while m_EnableScrolling is true; m_Rows is
// worked out from the others and shown only. Counts below 1 or above kMaxSlots are refused like
// wrong types.
#include <vector>

#include "kits/survival/content/content_entries.h"
#include "survival/field_table.h"

struct InventoryGridSettings {
  int m_InventorySlots = 24;
  int m_HotbarSlots = 6;
  int m_Columns = 6;
  bool m_EnableScrolling = false;
  float m_ScrollSensitivity = 20.f;
  int m_Rows = 4;  // inventory rows: m_InventorySlots over m_Columns, rounded up

  // The most cells the bag window and the hotbar have room for: a cell beyond them would hold
  // items no player can see or reach.
  static constexpr int kMaxSlots = 36;

  static const std::vector<survival::FieldBinding<InventoryGridSettings>>& Fields();
};

namespace survival {
InventoryGridSettings LoadInventoryGridSettings(const survival_kit::ContentSource& source);
}  // namespace survival
