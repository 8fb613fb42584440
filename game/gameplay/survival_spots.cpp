#include "game/gameplay/survival_spots.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/content_reader.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/world/container.h"
#include "kits/survival/world/crafting_station.h"
#include "kits/survival/world/gatherable.h"
#include "kits/survival/world/item_pickup.h"
#include "kits/survival/world/sleep_spot.h"
#include "survival/player_death_handler.h"
#include "survival/scriptable_singleton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;
using Shape = MeshRenderer::Shape;

void ReadVec3(ContentObject& o, const std::string& member, Vec3& out) {
  std::vector<float> v;
  if (!o.Has(member)) return;
  o.Read(member, v);
  if (v.size() != 3) return o.Fail(member, "must be three numbers [x, y, z]");
  out = {v[0], v[1], v[2]};
}

void ReadPlaced(ContentObject& o, PlacedContent& p) {
  ReadVec3(o, "Position", p.Position);
  o.Read("Yaw", p.Yaw);
}

void Mesh(GameObject& o, Shape shape, Vec3 size, Vec3 offset, Color color, bool emissive = false) {
  o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.offset = offset;
    r.color = color;
    r.emissive = emissive;
  });
}

GameObject& Part(engine::Scene& scene, GameObject& parent, const std::string& name,
                 const PlacedContent& at) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, at.Yaw));
  return o;
}

void Solid(GameObject& o, Vec3 size) {
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.size = size;
    c.center = {0, size.y / 2, 0};
  });
}

// What an item lying on the ground looks like.
void PickupLook(engine::Scene& scene, GameObject& o, const survival_kit::ItemDefinition& item) {
  const std::string& icon = item.Icon;
  if (icon == "wood") {
    for (int i = 0; i < 3; ++i) {
      GameObject& log = scene.CreateObject("Log", &o);
      log.transform().SetLocalPosition({0, 0.09f + 0.16f * static_cast<float>(i / 2),
                                        -0.09f + 0.18f * static_cast<float>(i % 2)});
      log.transform().SetLocalRotation(engine::FromEuler(0, 0, 90));
      Mesh(log, Shape::Cylinder, {0.16f, 0.7f, 0.16f}, {0, 0, 0}, {0.45f, 0.3f, 0.16f, 1});
    }
  } else if (icon == "stone") {
    Mesh(o, Shape::Sphere, {0.4f, 0.26f, 0.34f}, {0, 0.13f, 0}, {0.5f, 0.5f, 0.48f, 1});
  } else if (icon == "berries") {
    Mesh(o, Shape::Sphere, {0.55f, 0.4f, 0.55f}, {0, 0.2f, 0}, {0.18f, 0.36f, 0.16f, 1});
    for (int i = 0; i < 5; ++i) {
      GameObject& b = scene.CreateObject("Berry", &o);
      const float a = static_cast<float>(i) * 1.25f;
      b.transform().SetLocalPosition({0.22f * std::cos(a), 0.3f, 0.22f * std::sin(a)});
      Mesh(b, Shape::Sphere, {0.08f, 0.08f, 0.08f}, {0, 0, 0}, {0.7f, 0.1f, 0.22f, 1});
    }
  } else if (icon == "water") {
    Mesh(o, Shape::Capsule, {0.22f, 0.4f, 0.22f}, {0, 0.2f, 0}, {0.42f, 0.3f, 0.18f, 1});
    GameObject& cap = scene.CreateObject("Cap", &o);
    Mesh(cap, Shape::Cylinder, {0.08f, 0.08f, 0.08f}, {0, 0.44f, 0}, {0.25f, 0.45f, 0.8f, 1});
  } else if (item.Slot != survival_kit::EquipmentSlot::None) {
    // Clothing lies folded in its own colour.
    const bool covers = item.HasProperty("Disable Underwear");
    Mesh(o, Shape::Box, {0.55f, 0.12f, 0.4f}, {0, 0.06f, 0},
         covers ? Color{0.45f, 0.32f, 0.2f, 1} : Color{0.55f, 0.52f, 0.3f, 1});
  } else {
    Mesh(o, Shape::Box, {0.4f, 0.3f, 0.4f}, {0, 0.15f, 0}, {0.5f, 0.38f, 0.22f, 1});
  }
}

}  // namespace

void ReadSurvivalContent(ContentObject& root, SurvivalContent& out) {
  auto o = root.Object("Survival");
  if (!o) return;
  for (ContentObject& p : o->Array("SpawnPoints")) {
    PlacedContent spawn;
    ReadPlaced(p, spawn);
    p.Finish();
    out.SpawnPoints.push_back(spawn);
  }
  for (ContentObject& p : o->Array("SleepSpots")) {
    PlacedContent spot;
    ReadPlaced(p, spot);
    p.Finish();
    out.SleepSpots.push_back(spot);
  }
  for (ContentObject& p : o->Array("Pickups")) {
    SurvivalPickupContent pickup;
    ReadPlaced(p, pickup);
    p.Read("Item", pickup.Item);
    p.Read("Count", pickup.Count);
    if (pickup.Item.empty()) p.Fail("Item", "a pickup names its item");
    if (pickup.Count < 1) p.Fail("Count", "must be at least 1");
    p.Finish();
    out.Pickups.push_back(pickup);
  }
  for (ContentObject& p : o->Array("Chests")) {
    SurvivalChestContent chest;
    ReadPlaced(p, chest);
    p.Read("Slots", chest.Slots);
    if (chest.Slots < 1 || chest.Slots > 36) p.Fail("Slots", "must be from 1 to 36");
    for (ContentObject& item : p.Array("Items")) {
      std::pair<std::string, int> entry{"", 1};
      item.Read("Item", entry.first);
      item.Read("Count", entry.second);
      if (entry.first.empty()) item.Fail("Item", "an entry names its item");
      if (entry.second < 1) item.Fail("Count", "must be at least 1");
      item.Finish();
      chest.Items.push_back(entry);
    }
    p.Finish();
    out.Chests.push_back(chest);
  }
  for (ContentObject& p : o->Array("Stations")) {
    SurvivalStationContent station;
    ReadPlaced(p, station);
    p.Read("Name", station.Name);
    p.Read("Category", station.Category);
    if (station.Name.empty()) p.Fail("Name", "a station needs a name");
    p.Finish();
    out.Stations.push_back(station);
  }
  o->Finish();
}

void BuildSurvivalSpots(engine::Scene& scene, GameObject& world, const std::string& prefix,
                        const SurvivalContent& c) {
  const std::string base = prefix + ".Survival";
  for (size_t i = 0; i < c.SpawnPoints.size(); ++i)
    Part(scene, world, base + ".SpawnPoint[" + std::to_string(i) + "]", c.SpawnPoints[i]).tag =
        kSpawnPointTag;
  for (size_t i = 0; i < c.SleepSpots.size(); ++i) {
    GameObject& o =
        Part(scene, world, base + ".SleepSpot[" + std::to_string(i) + "]", c.SleepSpots[i]);
    Mesh(o, Shape::Box, {0.9f, 0.16f, 2.f}, {0, 0.08f, 0}, {0.32f, 0.4f, 0.28f, 1});
    GameObject& pillow = scene.CreateObject("Pillow", &o);
    Mesh(pillow, Shape::Box, {0.7f, 0.14f, 0.35f}, {0, 0.2f, 0.75f}, {0.85f, 0.82f, 0.72f, 1});
    Solid(o, {0.9f, 0.3f, 2.f});
    o.AddComponentWith<survival_kit::SleepSpot>([](survival_kit::SleepSpot& s) {
      s.spawnOffset = {1.1f, 0, 0};
    });
  }

  const auto catalog = ScriptableSingleton<survival_kit::ItemCatalog>::Instance();
  const auto known = [&](const std::string& item) {
    if (catalog && catalog->FindByName(item)) return true;
    engine::log::Error("Content " + base + ": " + item + ": no item of that name");
    return false;
  };
  for (const SurvivalPickupContent& p : c.Pickups) {
    if (!known(p.Item)) continue;
    GameObject& o = Part(scene, world, "Pickup(" + p.Item + ")", p);
    PickupLook(scene, o, *catalog->FindByName(p.Item));
    // Big enough for the view to rest on, low enough to step over.
    Solid(o, {0.7f, 0.35f, 0.7f});
    o.AddComponentWith<survival_kit::ItemPickup>([&](survival_kit::ItemPickup& pickup) {
      pickup.itemName = p.Item;
      pickup.amount = p.Count;
    });
  }
  for (const SurvivalChestContent& chest : c.Chests) {
    GameObject& o = Part(scene, world, "Chest", chest);
    Mesh(o, Shape::Box, {1.1f, 0.6f, 0.65f}, {0, 0.3f, 0}, {0.42f, 0.27f, 0.13f, 1});
    GameObject& lid = scene.CreateObject("Lid", &o);
    Mesh(lid, Shape::Box, {1.15f, 0.12f, 0.7f}, {0, 0.66f, 0}, {0.33f, 0.2f, 0.1f, 1});
    Solid(o, {1.1f, 0.72f, 0.65f});
    o.AddComponentWith<survival_kit::Container>([&](survival_kit::Container& box) {
      box.slots = chest.Slots;
      for (const auto& [item, count] : chest.Items)
        if (known(item)) box.startingItems.emplace_back(item, count);
    });
  }
  for (const SurvivalStationContent& s : c.Stations) {
    GameObject& o = Part(scene, world, s.Name, s);
    Mesh(o, Shape::Box, {1.6f, 0.12f, 0.8f}, {0, 0.85f, 0}, {0.55f, 0.38f, 0.2f, 1});
    for (int leg = 0; leg < 4; ++leg) {
      GameObject& l = scene.CreateObject("Leg", &o);
      l.transform().SetLocalPosition({leg % 2 ? 0.7f : -0.7f, 0, leg / 2 ? 0.32f : -0.32f});
      Mesh(l, Shape::Box, {0.1f, 0.8f, 0.1f}, {0, 0.4f, 0}, {0.4f, 0.27f, 0.14f, 1});
    }
    GameObject& tool = scene.CreateObject("Saw", &o);
    Mesh(tool, Shape::Box, {0.5f, 0.02f, 0.12f}, {0.2f, 0.92f, 0}, {0.6f, 0.62f, 0.62f, 1});
    Solid(o, {1.6f, 0.92f, 0.8f});
    o.AddComponentWith<survival_kit::CraftingStation>(
        [&](survival_kit::CraftingStation& st) { st.category = s.Category; });
  }
}

void MakeTreeGatherable(GameObject& tree) {
  tree.AddComponentWith<survival_kit::Gatherable>([](survival_kit::Gatherable& g) {
    g.resourceKind = "Wood";
    g.itemName = "Wood";
    g.hits = 6;
  });
}

void MakeRockGatherable(GameObject& rock) {
  rock.AddComponentWith<survival_kit::Gatherable>([](survival_kit::Gatherable& g) {
    g.resourceKind = "Stone";
    g.itemName = "Stone";
    g.hits = 5;
  });
}

}  // namespace game
