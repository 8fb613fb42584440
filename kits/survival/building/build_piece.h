#pragma once
// A piece the player can build (a campfire, a wooden wall, a floor, a sleeping bag): its shape
// and what placing it costs. Pieces come from content/survival/building.json:
//
//   {"Pieces": [{"Name": "Wooden Wall", "Kind": "Wall", "Size": [3, 2.5, 0.2],
//                "Color": [0.55, 0.38, 0.2, 1], "MaxSlope": 30,
//                "Requirements": [{"Item": "Wood", "Amount": 6}]}, ...]}
//
// Kind is one of Campfire, Wall, Floor, SleepingBag, Other; Size is at least 0.05 on each axis;
// each requirement names an item of the catalogue, from 1 to kMaxStackSize of it. A faulty piece
// is left out with one error line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "kits/survival/content/content_entries.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/items/item_definition.h"

namespace survival_kit {

enum class BuildKind { Campfire, Wall, Floor, SleepingBag, Other };

struct BuildPiece {
  std::string Name;
  BuildKind Kind = BuildKind::Other;
  engine::Vec3 Size{1, 1, 1};
  engine::Color Color{0.6f, 0.45f, 0.3f, 1};
  float MaxSlope = 30.f;  // degrees: steeper ground refuses the piece
  std::vector<RecipeIngredient> Requirements;
};

using BuildPieceRef = std::shared_ptr<const BuildPiece>;

class BuildingCatalog {
 public:
  std::vector<BuildPieceRef> Pieces;
  BuildPieceRef FindByName(std::string_view name) const;
};

std::shared_ptr<BuildingCatalog> LoadBuildingCatalog(const ContentSource& source,
                                                     const ItemCatalog& items);

}  // namespace survival_kit
