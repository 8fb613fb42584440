#pragma once
// What an item is: its identity, how many fit in one cell, its properties and what it does when
// worn, held or eaten. Definitions come from the item catalogue (content/survival/items.json)
// and never change while the game runs; instances share them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace survival_kit {

enum class PropertyType { Bool, Int, Float, Text };

// One named property of an item ("Disable Underwear", "Durability").
struct ItemPropertyValue {
  std::string Name;
  std::variant<bool, int, float, std::string> Value = false;

  PropertyType Type() const { return static_cast<PropertyType>(Value.index()); }
  float AsFloat() const;  // numbers and flags; 0 for texts
  friend bool operator==(const ItemPropertyValue&, const ItemPropertyValue&) = default;
};

// A property kind of the catalogue: its name, type and the value an item gets when its entry
// does not give one.
struct PropertyDefinition {
  std::string Name;
  ItemPropertyValue Default;
};

// Where a worn item goes. None: it is not worn.
enum class EquipmentSlot { None, Head, Torso, Legs, Feet };
const char* EquipmentSlotName(EquipmentSlot slot);

// What the item does in hand.
enum class HandUse {
  None,    // cannot be taken in hand
  Tool,    // gathers resources (an axe gathers wood, a pickaxe stone) and hits weakly
  Melee,   // a weapon swung at close range
  Ranged,  // a bow or gun: aimed, fired along the view
  Food,    // eaten or drunk
};

struct HandItem {
  HandUse Use = HandUse::None;
  float Damage = 0;
  float Range = 2.5f;                // world units
  float UseInterval = 0.6f;          // seconds between uses
  std::vector<std::string> Gathers;  // resource kinds a tool gathers ("Wood", "Stone")
  int GatherAmount = 1;              // items a tool gathers per hit
  std::string Ammo;                  // item used up by each shot ("" for none)
  float AimSpeedFactor = 0.5f;       // movement while aiming
  float Spread = 2.f;                // degrees off the view's centre, halved while aiming
};

// What eating or drinking gives (Food in hand, or consumed from the inventory).
struct ConsumableEffects {
  float Health = 0;
  float Hunger = 0;
  float Thirst = 0;
  float Stamina = 0;
  bool Any() const { return Health != 0 || Hunger != 0 || Thirst != 0 || Stamina != 0; }
};

struct RecipeIngredient {
  std::string Name;  // item name
  int Amount = 1;    // per unit made
};

struct CraftRecipe {
  int Duration = 0;  // whole seconds per unit
  std::vector<RecipeIngredient> Ingredients;
};

struct ItemDefinition {
  int Id = 0;
  std::string Name;
  std::string Category;
  std::string Description;
  std::string Icon;
  int StackSize = 1;
  std::vector<ItemPropertyValue> Properties;  // the defaults each new instance copies
  ConsumableEffects Consumable;
  EquipmentSlot Slot = EquipmentSlot::None;
  int Defense = 0;  // while worn
  HandItem Hand;
  std::optional<CraftRecipe> Recipe;

  bool HasProperty(std::string_view name) const;
};

using ItemDefinitionRef = std::shared_ptr<const ItemDefinition>;

}  // namespace survival_kit
