// The survival content parsers: the shipped files load cleanly, and every kind of fault refuses
// only its own entry, with one line naming the file and the member.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/content/content_entries.h"
#include "kits/survival/items/item_content.h"
#include "kits/survival/vitals/vitals_settings.h"

namespace {

using survival_kit::ContentSource;

ContentSource Shipped(const std::string& name) {
  const char* dir = std::getenv("EMBERWILD_CONTENT");
  std::ifstream in(std::string(dir ? dir : "content") + "/survival/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return {"survival/" + name, text.str(), !in.good() && text.str().empty()};
}

ContentSource Text(const std::string& file, const std::string& text) {
  return {file, text, false};
}

const char* kCategories = R"({"Categories": [{"Name": "Resources"}, {"Name": "Tools"}]})";
const char* kProperties =
    R"({"Properties": [{"Name": "Disable Underwear", "Type": "Bool", "Default": true},
                       {"Name": "Durability", "Type": "Float"}]})";
const char* kWood = R"({"Id": 1, "Name": "Wood", "Category": "Resources", "StackSize": 20})";
const char* kStone = R"({"Id": 2, "Name": "Stone", "Category": "Resources", "StackSize": 20})";

std::shared_ptr<survival_kit::ItemCatalog> Catalog(
    const std::string& items, const std::string& recipes = "{\"Recipes\": []}") {
  return survival_kit::LoadItemCatalog(
      Text("survival/categories.json", kCategories), Text("survival/properties.json", kProperties),
      Text("survival/items.json", items), Text("survival/recipes.json", recipes));
}

TEST(SurvivalContent, TheShippedFilesLoadWithoutAnError) {
  engine::LogCapture log;
  auto items = survival_kit::LoadItemCatalog(Shipped("categories.json"), Shipped("properties.json"),
                                             Shipped("items.json"), Shipped("recipes.json"));
  auto pieces = survival_kit::LoadBuildingCatalog(Shipped("building.json"), *items);
  survival_kit::LoadVitalsSettings(Shipped("settings/vitals.json"));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

  // What the survivor is built around: ten recipes or more in three categories or more, the
  // four building pieces, clothing with and without the underwear property.
  std::set<std::string> categories;
  int recipes = 0;
  for (const auto& d : items->Items)
    if (d->Recipe) {
      ++recipes;
      categories.insert(d->Category);
    }
  EXPECT_GE(recipes, 10);
  EXPECT_GE(categories.size(), 3u);
  for (const char* name : {"Campfire", "Wooden Wall", "Wooden Floor", "Sleeping Bag"})
    EXPECT_TRUE(pieces->FindByName(name)) << name;
  ASSERT_TRUE(items->FindByName("Fur Jacket") && items->FindByName("Fibre Trousers") &&
              items->FindByName("Stone Axe") && items->FindByName("Bow"));
  EXPECT_TRUE(items->FindByName("Fur Jacket")->HasProperty("Disable Underwear"));
  EXPECT_FALSE(items->FindByName("Fibre Trousers")->HasProperty("Disable Underwear"));
  EXPECT_EQ(items->FindByName("Stone Axe")->Hand.Use, survival_kit::HandUse::Tool);
  EXPECT_EQ(items->FindByName("Bow")->Hand.Ammo, "Arrow");
}

TEST(SurvivalContent, AFaultyItemIsLeftOutWithOneLineAndTheOthersLoad) {
  struct Case {
    std::string entry;
    std::string line;  // the one error expected
  };
  const Case cases[] = {
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "StackSize": "ten"})",
       "Content survival/items.json: Items[1].StackSize: must be a whole number"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "StackSize": 0})",
       "Content survival/items.json: Items[1].StackSize: must be at least 1"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "StackSize": 10000})",
       "Content survival/items.json: Items[1].StackSize: must be at most 9999"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Defense": 2147483647})",
       "Content survival/items.json: Items[1].Defense: must be at most 1000"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Hand": {"Use": "Tool", "GatherAmount": 10000}})",
       "Content survival/items.json: Items[1].Hand.GatherAmount: must be at most 9999"},
      {R"({"Id": 3, "Category": "Resources"})",
       "Content survival/items.json: Items[1].Name: is missing"},
      {R"({"Id": 1, "Name": "Rope", "Category": "Resources"})",
       "Content survival/items.json: Items[1].Id: 1 is used twice"},
      {R"({"Id": 3, "Name": "Wood", "Category": "Resources"})",
       "Content survival/items.json: Items[1].Name: 'Wood' is used twice"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Ropes"})",
       "Content survival/items.json: Items[1].Category: 'Ropes' is not a category of "
       "categories.json"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Colour": 1})",
       "Content survival/items.json: Items[1].Colour: is not a known member"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Properties": {"Shiny": true}})",
       "Content survival/items.json: Items[1].Properties.Shiny: names no property of "
       "properties.json"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Properties": {"Durability": "high"}})",
       "Content survival/items.json: Items[1].Properties.Durability: must be a value of type "
       "Float"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Equipment": "Tail"})",
       "Content survival/items.json: Items[1].Equipment: 'Tail' is not one of None, Head, Torso, "
       "Legs, Feet"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Hand": {"Use": "Throw"}})",
       "Content survival/items.json: Items[1].Hand.Use: 'Throw' is not one of None, Tool, Melee, "
       "Ranged, Food"},
      {R"({"Id": 3, "Name": "Rope", "Category": "Resources", "Consumable": {"Hunger": "lots"}})",
       "Content survival/items.json: Items[1].Consumable.Hunger: must be a number"},
      {R"(7)", "Content survival/items.json: Items[1]: must be an object"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto catalog =
        Catalog(std::string(R"({"Items": [)") + kWood + "," + c.entry + "," + kStone + "]}");
    ASSERT_EQ(log.lines().size(), 1u) << c.entry;
    EXPECT_EQ(log.lines()[0].text, c.line);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(catalog->Items.size(), 2u) << c.entry;
    EXPECT_TRUE(catalog->FindByName("Stone")) << "the entry after the fault still loads";
  }
}

TEST(SurvivalContent, AFaultyRecipeIsLeftOutAndAGoodOneIsAttached) {
  struct Case {
    std::string recipe;
    std::string line;
  };
  const Case cases[] = {
      {R"({"Result": "Axe", "Duration": 5, "Ingredients": [{"Item": "Wood"}]})",
       "Content survival/recipes.json: Recipes[0].Result: 'Axe' is not an item of items.json"},
      {R"({"Result": "Stone", "Duration": -1, "Ingredients": [{"Item": "Wood"}]})",
       "Content survival/recipes.json: Recipes[0].Duration: must be at least 0"},
      {R"({"Result": "Stone", "Duration": 2, "Ingredients": []})",
       "Content survival/recipes.json: Recipes[0].Ingredients: must name at least one item"},
      {R"({"Result": "Stone", "Duration": 2, "Ingredients": [{"Item": "Gold"}]})",
       "Content survival/recipes.json: Recipes[0].Ingredients[0].Item: 'Gold' is not an item of "
       "items.json"},
      {R"({"Result": "Stone", "Duration": 2, "Ingredients": [{"Item": "Wood", "Amount": 0}]})",
       "Content survival/recipes.json: Recipes[0].Ingredients[0].Amount: must be at least 1"},
      {R"({"Result": "Stone", "Duration": 2, "Ingredients": [{"Item": "Wood", "Amount": 2147483647}]})",
       "Content survival/recipes.json: Recipes[0].Ingredients[0].Amount: must be at most 9999"},
      {R"({"Result": "Stone", "Duration": 3601, "Ingredients": [{"Item": "Wood"}]})",
       "Content survival/recipes.json: Recipes[0].Duration: must be at most 3600"},
  };
  const std::string items = std::string(R"({"Items": [)") + kWood + "," + kStone + "]}";
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto catalog = Catalog(items, "{\"Recipes\": [" + c.recipe +
                                      R"(, {"Result": "Wood", "Duration": 1,
                                           "Ingredients": [{"Item": "Stone", "Amount": 2}]}]})");
    ASSERT_EQ(log.lines().size(), 1u) << c.recipe;
    EXPECT_EQ(log.lines()[0].text, c.line);
    EXPECT_FALSE(catalog->FindByName("Stone")->Recipe.has_value());
    ASSERT_TRUE(catalog->FindByName("Wood")->Recipe.has_value());
    EXPECT_EQ(catalog->FindByName("Wood")->Recipe->Ingredients[0].Amount, 2);
  }
}

TEST(SurvivalContent, AFileThatIsMissingOrNotJsonIsRefusedWhole) {
  engine::LogCapture log;
  auto catalog = survival_kit::LoadItemCatalog(
      ContentSource{"survival/categories.json", "", true}, Text("survival/properties.json", "{"),
      Text("survival/items.json", "[]"), Text("survival/recipes.json", "{}"));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "Content survival/categories.json: (file): cannot be read",
                             "Content survival/properties.json: (file): is not valid JSON",
                             "Content survival/items.json: (file): must hold one JSON object",
                             "Content survival/recipes.json: Recipes: is missing"}));
  EXPECT_TRUE(catalog->Items.empty());
}

TEST(SurvivalContent, BuildingPiecesNeedAKindASizeAndKnownMaterials) {
  auto items = Catalog(std::string(R"({"Items": [)") + kWood + "]}");
  engine::LogCapture log;
  auto pieces = survival_kit::LoadBuildingCatalog(Text("survival/building.json", R"({"Pieces": [
        {"Name": "Wall", "Kind": "Wall", "Size": [3, 2, 0.2], "Requirements": [{"Item": "Wood", "Amount": 4}]},
        {"Name": "Tower", "Kind": "Castle", "Size": [1, 1, 1]},
        {"Name": "Flat", "Kind": "Floor", "Size": [3, 0, 3]},
        {"Name": "Gold Bed", "Kind": "SleepingBag", "Size": [1, 1, 2], "Requirements": [{"Item": "Gold"}]},
        {"Name": "Log Pile", "Kind": "Other", "Size": [1, 1, 1], "Requirements": [{"Item": "Wood", "Amount": 10000}]}
      ]})"),
                                                  *items);
  EXPECT_EQ(
      log.Texts(),
      (std::vector<std::string>{
          "Content survival/building.json: Pieces[1].Kind: 'Castle' is not one of Campfire, "
          "Wall, Floor, SleepingBag, Other",
          "Content survival/building.json: Pieces[2].Size: must be at least 0.05 on each axis",
          "Content survival/building.json: Pieces[3].Requirements[0].Item: 'Gold' is not an "
          "item of items.json",
          "Content survival/building.json: Pieces[4].Requirements[0].Amount: must be at most "
          "9999"}));
  ASSERT_EQ(pieces->Pieces.size(), 1u);
  EXPECT_EQ(pieces->Pieces[0]->Requirements[0].Amount, 4);
}

TEST(SurvivalContent, AFaultyTuningValueKeepsOnlyItsOwnDefault) {
  engine::LogCapture log;
  const auto s = survival_kit::LoadVitalsSettings(
      Text("survival/settings/vitals.json",
           R"({"HungerSeconds": 0, "ThirstSeconds": 300, "RunSpeed": "fast", "Sprint": 9})"));
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "Content survival/settings/vitals.json: HungerSeconds: must be above 0",
                "Content survival/settings/vitals.json: RunSpeed: must be a number",
                "Content survival/settings/vitals.json: Sprint: is not a known member"}));
  EXPECT_EQ(s.HungerSeconds, 600.f);
  EXPECT_EQ(s.ThirstSeconds, 300.f);
  EXPECT_EQ(s.RunSpeed, 7.f);
}

}  // namespace
