#pragma once
// How the HUD draws one item cell: a face in the colour of the item's category (a button on the
// play hotbar, a picture in the windows, where the window takes presses itself), the item's
// name and, for more than one, the count. Empty cells show their slot's label faintly.
#include <string>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "kits/survival/items/item_cell.h"
#include "survival/hud_widgets.h"

namespace survival::hud {

struct ItemCellView {
  engine::Ref<engine::UiElement> face;  // a UiButton or a UiImage
  engine::Ref<engine::UiText> name, count;
  std::string emptyLabel;  // "Head", "Torso": what goes in an empty slot

  // `order` is the face's; the texts draw just above it.
  static ItemCellView Make(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, bool button, int order);
  void Show(const survival_kit::ItemCell* cell, bool highlighted);
  void Place(const HudMetrics& m, engine::Rect px);
  void SetEnabled(bool on);
  engine::Rect rectPx(const HudMetrics& m) const;
};

}  // namespace survival::hud
