#include "kits/survival/building/build_piece.h"

#include "kits/survival/items/item_content.h"

namespace survival_kit {

BuildPieceRef BuildingCatalog::FindByName(std::string_view name) const {
  for (const auto& p : Pieces)
    if (p->Name == name) return p;
  return nullptr;
}

std::shared_ptr<BuildingCatalog> LoadBuildingCatalog(const ContentSource& source,
                                                     const ItemCatalog& items) {
  static const std::vector<std::string> kinds = {"Campfire", "Wall", "Floor", "SleepingBag",
                                                 "Other"};
  auto catalog = std::make_shared<BuildingCatalog>();
  auto root = ParseContent(source);
  if (!root) return catalog;
  for (EntryReader& e : EntryReader::Entries(source, *root, "Pieces")) {
    auto piece = std::make_shared<BuildPiece>();
    int kind = static_cast<int>(BuildKind::Other);
    e.Read("Name", piece->Name, Required::Yes);
    e.ReadEnum("Kind", kind, kinds, Required::Yes);
    piece->Kind = static_cast<BuildKind>(kind);
    e.Read("Size", piece->Size, Required::Yes);
    e.Read("Color", piece->Color);
    e.Read("MaxSlope", piece->MaxSlope);
    if (e.ok() && piece->Name.empty()) e.Fail("Name", "must not be empty");
    if (e.ok() && catalog->FindByName(piece->Name))
      e.Fail("Name", "'" + piece->Name + "' is used twice");
    if (e.ok() && (piece->Size.x < 0.05f || piece->Size.y < 0.05f || piece->Size.z < 0.05f))
      e.Fail("Size", "must be at least 0.05 on each axis");
    for (EntryReader& r : e.Array("Requirements")) {
      RecipeIngredient ing;
      r.Read("Item", ing.Name, Required::Yes);
      r.ReadBetween("Amount", ing.Amount, 1, kMaxStackSize);
      if (r.ok() && !items.FindByName(ing.Name))
        r.Fail("Item", "'" + ing.Name + "' is not an item of items.json");
      r.Finish();
      piece->Requirements.push_back(ing);
    }
    if (e.Finish()) catalog->Pieces.push_back(piece);
  }
  return catalog;
}

}  // namespace survival_kit
