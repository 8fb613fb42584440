#include "kits/survival/items/item_content.h"

#include <algorithm>
#include <map>
#include <set>

namespace survival_kit {

namespace {

const std::vector<std::string> kPropertyTypes = {"Bool", "Int", "Float", "Text"};
const std::vector<std::string> kSlots = {"None", "Head", "Torso", "Legs", "Feet"};
const std::vector<std::string> kUses = {"None", "Tool", "Melee", "Ranged", "Food"};

// A JSON value as a property value of the given type; none when it does not fit.
std::optional<ItemPropertyValue> ValueOf(const std::string& name, PropertyType type,
                                         const nlohmann::json& j) {
  ItemPropertyValue v;
  v.Name = name;
  switch (type) {
    case PropertyType::Bool:
      if (!j.is_boolean()) return std::nullopt;
      v.Value = j.get<bool>();
      return v;
    case PropertyType::Int:
      if (!j.is_number_integer()) return std::nullopt;
      v.Value = j.get<int>();
      return v;
    case PropertyType::Float:
      if (!j.is_number()) return std::nullopt;
      v.Value = j.get<float>();
      return v;
    case PropertyType::Text:
      if (!j.is_string()) return std::nullopt;
      v.Value = j.get<std::string>();
      return v;
  }
  return std::nullopt;
}

ItemPropertyValue DefaultOf(const std::string& name, PropertyType type) {
  ItemPropertyValue v;
  v.Name = name;
  switch (type) {
    case PropertyType::Bool:
      v.Value = false;
      break;
    case PropertyType::Int:
      v.Value = 0;
      break;
    case PropertyType::Float:
      v.Value = 0.f;
      break;
    case PropertyType::Text:
      v.Value = std::string();
      break;
  }
  return v;
}

const char* TypeName(PropertyType t) {
  return kPropertyTypes[static_cast<size_t>(t)].c_str();
}

void LoadCategories(const ContentSource& src, ItemCatalog& catalog) {
  auto root = ParseContent(src);
  if (!root) return;
  for (EntryReader& e : EntryReader::Entries(src, *root, "Categories")) {
    std::string name;
    e.Read("Name", name, Required::Yes);
    if (e.ok() && name.empty()) e.Fail("Name", "must not be empty");
    if (e.ok() && std::count(catalog.Categories.begin(), catalog.Categories.end(), name))
      e.Fail("Name", "'" + name + "' is listed twice");
    if (e.Finish()) catalog.Categories.push_back(name);
  }
}

void LoadProperties(const ContentSource& src, ItemCatalog& catalog) {
  auto root = ParseContent(src);
  if (!root) return;
  for (EntryReader& e : EntryReader::Entries(src, *root, "Properties")) {
    std::string name;
    int type = 0;
    e.Read("Name", name, Required::Yes);
    e.ReadEnum("Type", type, kPropertyTypes, Required::Yes);
    if (e.ok() && name.empty()) e.Fail("Name", "must not be empty");
    if (e.ok() && catalog.FindProperty(name)) e.Fail("Name", "'" + name + "' is listed twice");
    PropertyDefinition def{name, DefaultOf(name, static_cast<PropertyType>(type))};
    if (const nlohmann::json* d = e.Raw("Default"); d && e.ok()) {
      auto v = ValueOf(name, static_cast<PropertyType>(type), *d);
      if (v)
        def.Default = *v;
      else
        e.Fail("Default",
               std::string("must be a value of type ") + TypeName(static_cast<PropertyType>(type)));
    }
    if (e.Finish()) catalog.Properties.push_back(std::move(def));
  }
}

void ReadHand(EntryReader& h, HandItem& hand) {
  int use = 0;
  h.ReadEnum("Use", use, kUses, Required::Yes);
  hand.Use = static_cast<HandUse>(use);
  h.Read("Damage", hand.Damage);
  h.Read("Range", hand.Range);
  h.Read("UseInterval", hand.UseInterval);
  h.Read("Gathers", hand.Gathers);
  h.ReadBetween("GatherAmount", hand.GatherAmount, 1, kMaxStackSize);
  h.Read("Ammo", hand.Ammo);
  h.Read("AimSpeedFactor", hand.AimSpeedFactor);
  h.Read("Spread", hand.Spread);
  if (h.ok() && (hand.Damage < 0 || hand.Range <= 0 || hand.UseInterval < 0))
    h.Fail("Range", "Damage and UseInterval must not be negative, Range must be above 0");
  h.Finish();
}

void ReadItemProperties(EntryReader& e, const ItemCatalog& catalog, ItemDefinition& def) {
  const nlohmann::json* props = e.Raw("Properties");
  if (!props || !e.ok()) return;
  if (!props->is_object()) return e.Fail("Properties", "must be an object of property values");
  for (auto it = props->begin(); it != props->end(); ++it) {
    const PropertyDefinition* kind = catalog.FindProperty(it.key());
    if (!kind) return e.Fail("Properties." + it.key(), "names no property of properties.json");
    if (it->is_null()) {
      def.Properties.push_back(kind->Default);
      continue;
    }
    auto v = ValueOf(it.key(), kind->Default.Type(), *it);
    if (!v)
      return e.Fail("Properties." + it.key(),
                    std::string("must be a value of type ") + TypeName(kind->Default.Type()));
    def.Properties.push_back(*v);
  }
}

void LoadItems(const ContentSource& src, ItemCatalog& catalog,
               std::vector<std::shared_ptr<ItemDefinition>>& out) {
  auto root = ParseContent(src);
  if (!root) return;
  std::set<int> ids;
  std::set<std::string> names;
  for (EntryReader& e : EntryReader::Entries(src, *root, "Items")) {
    auto def = std::make_shared<ItemDefinition>();
    e.ReadAtLeast("Id", def->Id, 1, Required::Yes);
    e.Read("Name", def->Name, Required::Yes);
    e.Read("Category", def->Category, Required::Yes);
    e.ReadBetween("StackSize", def->StackSize, 1, kMaxStackSize);
    e.Read("Icon", def->Icon);
    e.Read("Description", def->Description);
    int slot = 0;
    e.ReadEnum("Equipment", slot, kSlots);
    def->Slot = static_cast<EquipmentSlot>(slot);
    e.ReadBetween("Defense", def->Defense, 0, kMaxDefense);
    if (e.ok() && ids.count(def->Id)) e.Fail("Id", std::to_string(def->Id) + " is used twice");
    if (e.ok() && def->Name.empty()) e.Fail("Name", "must not be empty");
    if (e.ok() && names.count(def->Name)) e.Fail("Name", "'" + def->Name + "' is used twice");
    if (e.ok() && !std::count(catalog.Categories.begin(), catalog.Categories.end(), def->Category))
      e.Fail("Category", "'" + def->Category + "' is not a category of categories.json");
    ReadItemProperties(e, catalog, *def);
    if (auto c = e.Object("Consumable")) {
      c->Read("Health", def->Consumable.Health);
      c->Read("Hunger", def->Consumable.Hunger);
      c->Read("Thirst", def->Consumable.Thirst);
      c->Read("Stamina", def->Consumable.Stamina);
      c->Finish();
    }
    if (auto h = e.Object("Hand")) ReadHand(*h, def->Hand);
    if (e.Finish()) {
      ids.insert(def->Id);
      names.insert(def->Name);
      out.push_back(def);
    }
  }
}

void LoadRecipes(const ContentSource& src, std::vector<std::shared_ptr<ItemDefinition>>& items) {
  auto root = ParseContent(src);
  if (!root) return;
  auto find = [&](const std::string& name) -> std::shared_ptr<ItemDefinition> {
    for (auto& d : items)
      if (d->Name == name) return d;
    return nullptr;
  };
  for (EntryReader& e : EntryReader::Entries(src, *root, "Recipes")) {
    std::string result;
    CraftRecipe recipe;
    e.Read("Result", result, Required::Yes);
    e.ReadBetween("Duration", recipe.Duration, 0, kMaxCraftSeconds, Required::Yes);
    auto target = e.ok() ? find(result) : nullptr;
    if (e.ok() && !target) e.Fail("Result", "'" + result + "' is not an item of items.json");
    if (e.ok() && target->Recipe) e.Fail("Result", "'" + result + "' has a recipe already");
    for (EntryReader& i : e.Array("Ingredients", Required::Yes)) {
      RecipeIngredient ing;
      i.Read("Item", ing.Name, Required::Yes);
      i.ReadBetween("Amount", ing.Amount, 1, kMaxStackSize);
      if (i.ok() && !find(ing.Name))
        i.Fail("Item", "'" + ing.Name + "' is not an item of items.json");
      i.Finish();
      recipe.Ingredients.push_back(ing);
    }
    if (e.ok() && recipe.Ingredients.empty()) e.Fail("Ingredients", "must name at least one item");
    if (e.Finish()) target->Recipe = std::move(recipe);
  }
}

}  // namespace

std::shared_ptr<ItemCatalog> LoadItemCatalog(const ContentSource& categories,
                                             const ContentSource& properties,
                                             const ContentSource& items,
                                             const ContentSource& recipes) {
  auto catalog = std::make_shared<ItemCatalog>();
  LoadCategories(categories, *catalog);
  LoadProperties(properties, *catalog);
  std::vector<std::shared_ptr<ItemDefinition>> defs;
  LoadItems(items, *catalog, defs);
  // Ammunition must be an item too; a weapon naming something else is left out.
  std::vector<std::shared_ptr<ItemDefinition>> kept;
  for (size_t i = 0; i < defs.size(); ++i) {
    const std::string& ammo = defs[i]->Hand.Ammo;
    const bool known = ammo.empty() || std::any_of(defs.begin(), defs.end(),
                                                   [&](auto& d) { return d->Name == ammo; });
    if (known)
      kept.push_back(defs[i]);
    else
      ContentError(items.file, "Items[" + defs[i]->Name + "].Hand.Ammo",
                   "'" + ammo + "' is not an item of items.json");
  }
  LoadRecipes(recipes, kept);
  for (auto& d : kept) catalog->Items.push_back(d);
  return catalog;
}

}  // namespace survival_kit
