#pragma once
// A chest: a collection of its own, shown beside the inventory while it is open. Its cells are
// the game's, like every collection's.
#include <string>
#include <vector>

#include "kits/survival/items/item_cell.h"
#include "kits/survival/world/interactable.h"

namespace survival_kit {

class Container : public Interactable {
 public:
  std::string containerName = "Chest";
  int slots = 12;
  // What the chest holds when the level starts: item names and counts.
  std::vector<std::pair<std::string, int>> startingItems;

  std::string Prompt() const override { return InteractionText.empty() ? "Open" : InteractionText; }
  void OnCreate() override;
  void OnInteract(PlayerHub& player) override;

  ItemGrid& Items() { return grid_; }

 private:
  ItemGrid grid_;
};

}  // namespace survival_kit
