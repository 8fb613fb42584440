#pragma once
// The item catalogue from its four content files (content/survival/):
//
//   categories.json  {"Categories": [{"Name": "Resources"}, ...]}   the crafting window's tabs
//   properties.json  {"Properties": [{"Name": "Disable Underwear", "Type": "Bool",
//                                     "Default": false}, ...]}      Type: Bool, Int, Float, Text
//   items.json       {"Items": [{
//                       "Id": 1, "Name": "Wood", "Category": "Resources", "StackSize": 20,
//                       "Icon": "wood", "Description": "...",
//                       "Properties": {"Durability": 80, "Disable Underwear": true},
//                       "Consumable": {"Health": 0, "Hunger": 20, "Thirst": 5, "Stamina": 0},
//                       "Equipment": "Torso", "Defense": 4,
//                       "Hand": {"Use": "Tool", "Damage": 6, "Range": 2.5, "UseInterval": 0.6,
//                                "Gathers": ["Wood"], "GatherAmount": 2, "Ammo": "Arrow",
//                                "AimSpeedFactor": 0.5, "Spread": 2}
//                     }, ...]}
//   recipes.json     {"Recipes": [{"Result": "Stone Axe", "Duration": 5,
//                                  "Ingredients": [{"Item": "Wood", "Amount": 2}, ...]}, ...]}
//
// Id, Name and Category of an item are required (Id and Name unique, the category listed);
// StackSize is from 1 to kMaxStackSize and Defense from 0 to kMaxDefense; an item lists only
// known properties, each with a value of its type (or none: the property's default). Equipment
// is one of Head, Torso, Legs, Feet; Hand.Use one of None, Tool, Melee, Ranged, Food, and a
// tool's GatherAmount from 1 to kMaxStackSize. A recipe names a known item once, lasts 0 to
// kMaxCraftSeconds whole seconds and needs at least one known ingredient, each from 1 to
// kMaxStackSize. Every faulty entry is left out with one error line; the rest load.
#include <memory>

#include "kits/survival/content/content_entries.h"
#include "kits/survival/items/item_catalog.h"

namespace survival_kit {

// The largest stack, and the most of one item a recipe, a building piece or a tool's hit deals
// in: counts of every cell of a player's grids, and a few crafts' worth of ingredients, stay far
// within an int.
inline constexpr int kMaxStackSize = 9999;
// The most armour one worn item gives (100 halves a blow); the armour of all worn items adds up.
inline constexpr int kMaxDefense = 1000;
// The longest one unit of a recipe takes; the crafting window shows a few units' total.
inline constexpr int kMaxCraftSeconds = 3600;

std::shared_ptr<ItemCatalog> LoadItemCatalog(const ContentSource& categories,
                                             const ContentSource& properties,
                                             const ContentSource& items,
                                             const ContentSource& recipes);

}  // namespace survival_kit
