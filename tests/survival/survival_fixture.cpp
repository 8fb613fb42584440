#include "tests/survival/survival_fixture.h"

namespace survival_test {

namespace {

std::shared_ptr<ItemDefinition> Def(int id, const std::string& name, const std::string& category,
                                    int stack) {
  auto d = std::make_shared<ItemDefinition>();
  d->Id = id;
  d->Name = name;
  d->Category = category;
  d->StackSize = stack;
  d->Icon = name;
  return d;
}

}  // namespace

std::shared_ptr<ItemCatalog> TestCatalog() {
  using namespace survival_kit;
  auto c = std::make_shared<ItemCatalog>();
  c->Categories = {"Resources", "Tools", "Weapons", "Food", "Clothing"};
  c->Properties = {{"Disable Underwear", {"Disable Underwear", true}}};
  auto wood = Def(1, "Wood", "Resources", 10);
  auto stone = Def(2, "Stone", "Resources", 10);
  auto berries = Def(3, "Berries", "Food", 10);
  berries->Consumable.Hunger = 12;
  berries->Consumable.Thirst = 4;
  berries->Hand.Use = HandUse::Food;
  auto axe = Def(4, "Stone Axe", "Tools", 1);
  axe->Hand = {HandUse::Tool, 10, 2.5f, 0.6f, {"Wood"}, 2, "", 0.5f, 0};
  axe->Recipe = CraftRecipe{5, {{"Wood", 2}, {"Stone", 1}}};
  auto kindling = Def(5, "Kindling", "Tools", 10);
  kindling->Recipe = CraftRecipe{0, {{"Wood", 1}}};
  auto spear = Def(6, "Spear", "Weapons", 1);
  spear->Hand = {HandUse::Melee, 30, 3.f, 0.8f, {}, 1, "", 0.5f, 0};
  auto arrow = Def(7, "Arrow", "Weapons", 30);
  auto bow = Def(8, "Bow", "Weapons", 1);
  bow->Hand = {HandUse::Ranged, 40, 40.f, 0.9f, {}, 1, "Arrow", 0.5f, 0};
  auto jacket = Def(9, "Jacket", "Clothing", 1);
  jacket->Slot = EquipmentSlot::Torso;
  jacket->Defense = 6;
  jacket->Properties = {{"Disable Underwear", true}};
  auto trousers = Def(10, "Trousers", "Clothing", 1);
  trousers->Slot = EquipmentSlot::Legs;
  trousers->Defense = 3;
  auto hat = Def(11, "Hat", "Clothing", 1);
  hat->Slot = EquipmentSlot::Head;
  for (auto& d : {wood, stone, berries, axe, kindling, spear, arrow, bow, jacket, trousers, hat})
    c->Items.push_back(d);
  return c;
}

std::shared_ptr<survival_kit::BuildingCatalog> TestPieces(const ItemCatalog&) {
  using namespace survival_kit;
  auto p = std::make_shared<BuildingCatalog>();
  auto piece = [&](std::string name, BuildKind kind, Vec3 size, std::vector<RecipeIngredient> r) {
    auto b = std::make_shared<BuildPiece>();
    b->Name = std::move(name);
    b->Kind = kind;
    b->Size = size;
    b->Requirements = std::move(r);
    p->Pieces.push_back(b);
  };
  piece("Campfire", BuildKind::Campfire, {1, 0.6f, 1}, {{"Wood", 3}, {"Stone", 3}});
  piece("Wooden Wall", BuildKind::Wall, {3, 2.5f, 0.2f}, {{"Wood", 6}});
  piece("Wooden Floor", BuildKind::Floor, {3, 0.2f, 3}, {{"Wood", 8}});
  piece("Sleeping Bag", BuildKind::SleepingBag, {0.9f, 0.15f, 2}, {});
  return p;
}

SurvivalTest::SurvivalTest() {
  survival_kit::ResetHooks();
  survival::InstallSurvivalKitHooks();
  catalog = TestCatalog();
  pieces = TestPieces(*catalog);
  eng.RegisterScene("Camp", [](engine::Scene&) {});
  eng.StartScene("Camp");
  Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
}

SurvivalTest::~SurvivalTest() {
  survival_kit::ResetHooks();
}

GameObject& SurvivalTest::Box(const std::string& name, const Vec3& position, const Vec3& size) {
  GameObject& o = eng.CreateObject(name);
  o.transform().SetLocalPosition(position);
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) { c.size = size; });
  return o;
}

GameObject& SurvivalTest::Survivor(const Vec3& at, survival::SurvivorSetup setup) {
  if (!setup.items) setup.items = catalog;
  if (!setup.pieces) setup.pieces = pieces;
  setup.readsInputActions = actionControls;
  GameObject& s =
      scene().Instantiate(survival::SurvivorPrefab(setup), at, engine::Quat(1, 0, 0, 0));
  Frame();  // first-active steps
  return s;
}

}  // namespace survival_test
