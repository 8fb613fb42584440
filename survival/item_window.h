#pragma once
// The survivor's bag window: its frame with the page tabs and the close button, and the bag
// page: what is worn, the bag, the hotbar and an open chest, each a grid of cells, a tooltip for
// the item pointed at or tapped, and the "Half" switch that splits stacks. The window is an
// interface layer of its own while it is up: it holds the pointer (play lets the mouse go) and
// takes every press on it.
//
// Moving items, by finger or mouse alike:
//   drag a stack onto another cell   it moves there, stacks onto the same item or changes
//                                    places with another (worn cells take only their kind)
//   tap a stack, then another cell   the same move, for thumbs that would rather not drag
//   with "Half" on (or Sprint held)  half the stack moves: a split
// A tap on the selected stack again lets it go; a drag released off the cells moves nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "kits/survival/items/inventory_manager.h"
#include "survival/item_cell_view.h"

namespace survival::hud {

// The frame of the window and its title bar, shared by both pages.
struct WindowFrame {
  engine::Rect frame, inventoryTab, craftingTab, close;
  float bodyTop = 0;  // where a page's content starts
  static WindowFrame Of(const HudMetrics& m);
};

class ItemWindow : public engine::UiLayer {
 public:
  // One place a press can land on: a cell of one of the grids.
  struct Spot {
    survival_kit::ItemGrid* grid = nullptr;
    size_t index = 0;
    bool valid() const { return grid != nullptr; }
    friend bool operator==(const Spot&, const Spot&) = default;
  };

  // The frame and title bar (both pages), over a dim that keeps the world's presses away.
  engine::Ref<engine::UiPanel> dim, frame;
  engine::Ref<engine::UiButton> inventoryTab, craftingTab, close;
  // The bag page.
  engine::Ref<engine::GameObject> bagPage;
  std::vector<ItemCellView> equipment, bag, belt, chest;
  std::array<engine::Ref<engine::UiText>, 4> labels;  // Worn, Bag, Hotbar, Chest
  engine::Ref<engine::UiButton> split;
  engine::Ref<engine::UiPanel> tooltip;
  engine::Ref<engine::UiText> tooltipName, tooltipText;
  ItemCellView dragIcon;
  bool splitMode = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void TakeClick(engine::Vec2 press, engine::Vec2 release) override;

  void ToggleSplit() { splitMode = !splitMode; }
  // The cell under a screen pixel (laid out as this frame shows it).
  Spot CellAt(engine::Vec2 px);
  // Moves the stack of `from` onto `to` as a drop does (half of it with splitting on).
  bool Drop(const Spot& from, const Spot& to);
  const Spot& selected() const { return selected_; }
  bool dragging() const { return dragging_; }
  // What the tooltip tells of an item.
  static std::string Describe(const survival_kit::ItemInstance& item);

 private:
  struct Grid {
    std::vector<ItemCellView>* views;
    survival_kit::ItemGrid* grid;
  };
  std::vector<Grid> Grids();
  void Layout();
  void OnTap(const Spot& spot);
  ItemCellView* ViewOf(const Spot& spot);
  survival_kit::ItemCell* CellOf(const Spot& spot) const;

  Spot selected_;
  Spot drag_from_;
  bool dragging_ = false;
};

}  // namespace survival::hud
