#include "game/gameplay/level_world.h"

#include "game/gameplay/beacon_look.h"

#include <algorithm>

#include <map>
#include <string>

#include "creatures/ai_group.h"
#include "creatures/cannibal_resetter.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "game/gameplay/survivor_character.h"
#include "kits/fps/ledge_climb.h"
#include "kits/sky/sky_controller.h"
#include "mission/finish_point.h"
#include "mission/game_tutorial.h"
#include "presentation/edge_climb_trigger_activate.h"
#include "presentation/weather_changer.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vec3;

// The wild's colours.
constexpr Color kGrass{0.26f, 0.36f, 0.18f, 1};
constexpr Color kStone{0.45f, 0.44f, 0.42f, 1};
constexpr Color kBark{0.33f, 0.22f, 0.13f, 1};
constexpr Color kLeaves{0.15f, 0.33f, 0.14f, 1};
constexpr Color kThatch{0.55f, 0.44f, 0.24f, 1};
constexpr Color kTimber{0.42f, 0.29f, 0.17f, 1};
constexpr Color kWood{0.5f, 0.35f, 0.2f, 1};
constexpr Color kFlame{1.f, 0.55f, 0.12f, 1};
constexpr Color kMarker{1.f, 0.78f, 0.2f, 0.55f};

// UI orders of the tutorial: above the HUD, below the result dialogs.
constexpr int kTutorialOrder = 60;

Vec3 DefaultSize(WorldKind kind) {
  switch (kind) {
    case WorldKind::Ground:
      return {120, 0.5f, 120};
    case WorldKind::Wall:
      return {10, 3, 0.6f};
    case WorldKind::Rock:
      return {2, 1.4f, 2};
    case WorldKind::Tree:
      return {3, 7, 3};
    case WorldKind::Hut:
      return {4, 3.5f, 4};
    case WorldKind::Crate:
      return {1, 1, 1};
    case WorldKind::Log:
      return {3, 0.5f, 0.5f};
    case WorldKind::Fire:
      return {1, 0.8f, 1};
  }
  return {1, 1, 1};
}

Vec3 SizeOf(const WorldPiece& piece) {
  const Vec3 d = DefaultSize(piece.Kind);
  return {piece.Size.x > 0 ? piece.Size.x : d.x, piece.Size.y > 0 ? piece.Size.y : d.y,
          piece.Size.z > 0 ? piece.Size.z : d.z};
}

MeshRenderer& Mesh(GameObject& o, MeshRenderer::Shape shape, Vec3 size, Vec3 offset, Color color,
                   bool emissive = false) {
  return o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.offset = offset;
    r.color = color;
    r.emissive = emissive;
  });
}

GameObject& Part(Scene& scene, GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

void Solid(GameObject& o, Vec3 size, Vec3 center) {
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Box;
    c.size = size;
    c.center = center;
  });
}

void BuildPiece(Scene& scene, GameObject& world, const WorldPiece& piece) {
  const std::string name =
      piece.Name.empty() ? WorldKindNames()[static_cast<int>(piece.Kind)] : piece.Name;
  GameObject& o = scene.CreateObject(name, &world);
  o.transform().SetLocalPosition(piece.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, piece.Yaw));
  // Level pieces never move: the navigation mesh is built from them.
  o.isStatic = true;
  const Vec3 s = SizeOf(piece);
  auto tint = [&](Color c) { return piece.HasColor ? piece.Color : c; };
  // The renderer's named looks give the wild its texture; a colour from the content wins.
  auto look = [&](MeshRenderer& r, const char* material) {
    if (!piece.HasColor) r.material = material;
  };
  using Shape = MeshRenderer::Shape;
  switch (piece.Kind) {
    case WorldKind::Ground:
      // Position is the top of the ground.
      look(Mesh(o, Shape::Box, s, {0, -s.y / 2, 0}, tint(kGrass)), "grass");
      Solid(o, s, {0, -s.y / 2, 0});
      break;
    case WorldKind::Wall:
    case WorldKind::Crate:
      look(Mesh(o, Shape::Box, s, {0, s.y / 2, 0},
                tint(piece.Kind == WorldKind::Wall ? kStone : kWood)),
           piece.Kind == WorldKind::Wall ? "stone" : "crate");
      Solid(o, s, {0, s.y / 2, 0});
      break;
    case WorldKind::Rock:
      look(Mesh(o, Shape::Sphere, s, {0, s.y / 2, 0}, tint(kStone)), "rock");
      Solid(o, {s.x * 0.8f, s.y, s.z * 0.8f}, {0, s.y / 2, 0});
      MakeRockGatherable(o);
      break;
    case WorldKind::Tree: {
      const Vec3 trunk{s.x * 0.12f, s.y * 0.45f, s.z * 0.12f};
      Mesh(o, Shape::Cylinder, trunk, {0, trunk.y / 2, 0}, kBark).material = "bark";
      look(Mesh(Part(scene, o, name + "Crown", {0, 0, 0}), Shape::Cone, {s.x, s.y * 0.7f, s.z},
                {0, s.y * 0.65f, 0}, tint(kLeaves)),
           "leaves");
      Solid(o, {s.x * 0.15f, s.y, s.z * 0.15f}, {0, s.y / 2, 0});
      MakeTreeGatherable(o);
      break;
    }
    case WorldKind::Hut: {
      const float wall = s.y * 0.62f;
      look(Mesh(o, Shape::Box, {s.x, wall, s.z}, {0, wall / 2, 0}, tint(kTimber)), "wood");
      // A hut given its own colour (a burnt one, say) has a roof to match, a shade darker.
      const Color roof = piece.HasColor ? Color{piece.Color.r * 0.8f, piece.Color.g * 0.8f,
                                                piece.Color.b * 0.8f, piece.Color.a}
                                        : kThatch;
      Mesh(Part(scene, o, name + "Roof", {0, 0, 0}), Shape::Cone,
           {s.x * 1.35f, s.y - wall, s.z * 1.35f}, {0, wall + (s.y - wall) / 2, 0}, roof);
      Mesh(Part(scene, o, name + "Door", {0, 0, 0}), Shape::Box, {s.x * 0.25f, wall * 0.7f, 0.05f},
           {0, wall * 0.35f, -s.z / 2 - 0.03f}, {0.12f, 0.08f, 0.05f, 1});
      Solid(o, {s.x, s.y, s.z}, {0, s.y / 2, 0});
      break;
    }
    case WorldKind::Log: {
      // A cylinder turned on its side: its length runs along X.
      GameObject& body = Part(scene, o, name + "Body", {0, s.y / 2, 0});
      body.transform().SetLocalRotation(engine::FromEuler(0, 0, 90));
      look(Mesh(body, Shape::Cylinder, {s.y, s.x, s.z}, {0, 0, 0}, tint(kBark)), "bark");
      Solid(o, s, {0, s.y / 2, 0});
      break;
    }
    case WorldKind::Fire:
      // Embers to look at, not to bump into.
      Mesh(o, Shape::Cone, {s.x * 0.6f, s.y, s.z * 0.6f}, {0, s.y / 2, 0}, tint(kFlame), true);
      Mesh(Part(scene, o, name + "Stones", {0, 0, 0}), Shape::Cylinder, {s.x, 0.15f, s.z},
           {0, 0.075f, 0}, kStone);
      o.AddComponentWith<Burning>([&](Burning& b) { b.radius = std::max(s.x, s.z) * 0.55f; });
      break;
  }
}

GameObject& SpawnObject(Scene& scene, GameObject& parent, const std::string& name,
                        const SpawnContent& spawn) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(spawn.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, spawn.Yaw));
  return o;
}

GameObject& BuildFinishPoint(Scene& scene, GameObject& world, const FinishPointContent& point) {
  GameObject& o = scene.CreateObject(point.Name, &world);
  o.transform().SetLocalPosition(point.Position);
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Box;
    c.size = point.Size;
    c.center = {0, point.Size.y / 2, 0};
    c.isTrigger = true;
  });
  o.AddComponent<FinishPoint>();
  // A glowing ring on the ground and a beam that shows the way from afar.
  GameObject& marker = Part(scene, o, point.Name + "Marker", {0, 0, 0});
  MeshRenderer& ring = Mesh(marker, MeshRenderer::Shape::Cylinder,
                            {point.Size.x, 0.08f, point.Size.z}, {0, 0.04f, 0}, kMarker, true);
  MeshRenderer& beam =
      Mesh(Part(scene, marker, point.Name + "Beam", {0, 0, 0}), MeshRenderer::Shape::Cylinder,
           {0.6f, 14, 0.6f}, {0, 7, 0}, kMarker, true);
  GameObject& diamond = Part(scene, marker, point.Name + "Diamond", {0, 15, 0});
  Mesh(diamond, MeshRenderer::Shape::Box, {1.4f, 1.4f, 1.4f}, {0, 0, 0}, {0.95f, 0.95f, 1, 1},
       true);
  diamond.SetActive(false);
  marker.AddComponentWith<BeaconLook>([&](BeaconLook& b) {
    b.ring = &ring;
    b.beam = &beam;
    b.diamond = &diamond;
  });
  o.SetActive(false);
  return o;
}

// The in-game menu's three game modes each show one set of the level's creature groups: the
// level's own ("Story Mode"), the same groups with brutes among them and one more creature each
// ("Faction War"), or larger groups that top up twice as fast ("Wave Survival"). Every set holds
// the level's own kinds, so a hunt can be won in any mode. Only the first set starts active; the
// menu shows the stored one.
CreatureGroupContent ForMode(CreatureGroupContent group, int mode) {
  if (mode == 1) {
    if (std::find(group.Creatures.begin(), group.Creatures.end(), CreatureKind::Brute) ==
        group.Creatures.end())
      group.Creatures.push_back(CreatureKind::Brute);
    group.MaxCount += 1;
  } else if (mode == 2) {
    group.MaxCount += 2;
    group.SpawnInterval *= 0.5f;
  }
  return group;
}

void BuildGroup(Scene& scene, GameObject& parent, const CreatureGroupContent& c,
                const CreatureTemplates& templates) {
  GameObject& o = scene.CreateObject(parent.name() + "." + c.Name, &parent);
  o.transform().SetLocalPosition(c.Position);
  o.AddComponentWith<AIGroup>([&](AIGroup& g) {
    if (c.HasColor) g.m_GroupColor = c.Color;
    g.m_EnableSpawning = c.EnableSpawning;
    for (CreatureKind kind : c.Creatures)
      g.m_CreatureTemplates.push_back(templates[static_cast<size_t>(kind)]);
    g.m_GroupRadius = c.Radius;
    g.m_MaxCount = c.MaxCount;
    g.m_SpawnMode = static_cast<AIGroup::SpawnMode>(c.SpawnMode);
    g.m_SpawnInterval = c.SpawnInterval;
  });
}

void BuildCreatureGroups(Scene& scene, GameObject& world, const std::string& prefix,
                         const std::vector<CreatureGroupContent>& groups,
                         const CreatureTemplates& templates) {
  if (groups.empty()) return;
  for (int mode = 0; mode < kCreatureGroupCount; ++mode) {
    GameObject& set = scene.CreateObject(CreatureGroupName(prefix, mode), &world);
    for (const CreatureGroupContent& c : groups)
      BuildGroup(scene, set, ForMode(c, mode), templates);
    if (mode > 0) set.SetActive(false);
  }
}

void BuildResetter(Scene& scene, GameObject& world, const std::string& prefix,
                   const CannibalResetterContent& c, const CreatureTemplates& templates) {
  if (!c.Present) return;
  const std::string name = prefix + ".CannibalResetter";
  GameObject& o = scene.CreateObject(name, &world);
  GameObject& container = scene.CreateObject(name + ".m_Container", &o);
  std::vector<engine::Ref<GameObject>> points;
  for (size_t k = 0; k < c.SpawnPoints.size(); ++k)
    points.emplace_back(SpawnObject(scene, o, name + ".m_SpawnPoints[" + std::to_string(k) + "]",
                                    c.SpawnPoints[k]));
  o.AddComponentWith<CannibalResetter>([&](CannibalResetter& r) {
    r.m_CannibalTemplate = templates[static_cast<size_t>(c.Creature)];
    r.m_SpawnPoints = points;
    r.m_Container = &container;
  });
}

engine::UiText& Text(Scene& scene, GameObject& parent, const std::string& name, engine::Rect rect,
                     const std::string& text, float size, int order) {
  auto& t = scene.CreateObject(name, &parent).AddComponent<engine::UiText>();
  t.rect = rect;
  t.text = text;
  t.fontSize = size;
  t.order = order;
  return t;
}

void BuildTutorial(Scene& scene, GameObject& world, const std::vector<std::string>& messages) {
  GameObject& root = scene.CreateObject("GameTutorial", &world);
  // A message waiting for its button holds the pointer, as a dialog does.
  root.AddComponent<engine::UiLayer>();
  GameObject& panel = scene.CreateObject("MsgPanel", &root);
  auto& frame = panel.AddComponent<engine::UiPanel>();
  frame.rect = {0.25f, 0.3f, 0.5f, 0.36f};
  frame.color = {0.08f, 0.07f, 0.06f, 0.9f};
  frame.order = kTutorialOrder;
  panel.SetActive(false);

  std::vector<engine::Ref<GameObject>> entries;
  for (size_t k = 0; k < messages.size(); ++k) {
    const std::string name = "Instruction[" + std::to_string(k) + "]";
    GameObject& message = scene.CreateObject(name, &root);
    Text(scene, message, name + ".Text", {0.28f, 0.33f, 0.44f, 0.2f}, messages[k], 0.035f,
         kTutorialOrder + 1);
    entries.emplace_back(message);
    message.SetActive(false);
  }
  auto& tutorial = root.AddComponentWith<GameTutorial>([&](GameTutorial& t) {
    t.Instruction = entries;
    t.MsgPanel = &panel;
  });
  for (size_t k = 0; k < entries.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    GameObject& button_object =
        scene.CreateObject("ShowInstruction(" + std::to_string(number) + ")", entries[k].get());
    auto& button = button_object.AddComponent<engine::UiButton>();
    button.rect = {0.42f, 0.56f, 0.16f, 0.07f};
    button.label = k + 1 == entries.size() ? "Let's go" : "Got it";
    button.order = kTutorialOrder + 2;
    button.color = {0.55f, 0.28f, 0.08f, 0.95f};
    button.onClick = [target = engine::Ref<GameTutorial>(tutorial), number] {
      if (GameTutorial* t = target.get()) t->ShowInstruction(number);
    };
  }
}

// The level's sky, with the day cycle that turns its hour.
void BuildSky(Scene& scene, GameObject& world, const std::string& prefix, const SkyContent& c) {
  GameObject& o = scene.CreateObject(prefix + ".Sky", &world);
  o.AddComponentWith<sky::SkyController>([&](sky::SkyController& sky) {
    sky.SetHour(c.StartHour);
    for (const WeatherStepContent& w : c.Weather)
      sky.weatherSequence.push_back({w.Profile, w.TransitionSeconds, w.HoldSeconds});
    sky.loopWeather = c.LoopWeather;
  });
  o.AddComponentWith<Weather_changer>([&](Weather_changer& cycle) {
    cycle.Timess = c.StartHour;
    cycle.SpeedC = c.CycleRate;
  });
}

engine::Collider& Volume(Scene& scene, GameObject& world, const std::string& name,
                         const VolumeContent& v) {
  GameObject& o = scene.CreateObject(name, &world);
  o.transform().SetLocalPosition(v.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, v.Yaw));
  return o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Box;
    c.size = v.Size;
    c.center = {0, v.Size.y / 2, 0};
    c.isTrigger = true;
  });
}

// A ledge to climb: the trigger at its foot arms the climb volume at its face.
void BuildEdgeClimb(Scene& scene, GameObject& world, const EdgeClimbContent& c) {
  engine::Collider& climb = Volume(scene, world, c.Name + ".triggerToActivate", c.Climb);
  climb.SetEnabled(false);
  climb.gameObject().AddComponentWith<fps::LedgeClimb>(
      [&](fps::LedgeClimb& l) { l.topHeight = c.Top; });
  engine::Collider& trigger = Volume(scene, world, c.Name + ".Trigger", c.Trigger);
  trigger.gameObject().AddComponentWith<EdgeClimbTriggerActivate>([&](EdgeClimbTriggerActivate& e) {
    e.triggerToActivate = engine::Ref<engine::Collider>(climb);
  });
}

}  // namespace

engine::NavMeshSource BuildLevelNavigation(engine::Engine& engine, const GameObject& level_object,
                                           int level_number) {
  return engine.navigation().LoadOrBuild(engine::CollectStaticGeometry(level_object), {},
                                         "level" + std::to_string(level_number));
}

std::string CreatureGroupName(const std::string& level_prefix, int group) {
  return level_prefix + ".NpcGroups[" + std::to_string(group) + "]";
}

Level_Data BuildLevelWorld(Scene& scene, int index, const LevelContent& content,
                           const CreatureTemplates& templates) {
  const std::string prefix = "Levels[" + std::to_string(index) + "]";
  Level_Data level;
  GameObject& world = scene.CreateObject(prefix + ".LevelObject");
  level.LevelObject = &world;

  std::map<std::string, GameObject*> named;
  for (const WorldPiece& piece : content.World) {
    BuildPiece(scene, world, piece);
    if (!piece.Name.empty()) named[piece.Name] = world.children().back();
  }

  level.PrimaryPlayer.PlayerIndex = content.PrimaryPlayer.PlayerIndex;
  level.PrimaryPlayer.SpawnPoint = &SpawnObject(scene, world, prefix + ".PrimaryPlayer.SpawnPoint",
                                                content.PrimaryPlayer.SpawnPoint);
  level.EnableSecondarySpawns = content.EnableSecondarySpawns;
  for (size_t j = 0; j < content.SecondaryPlayers.size(); ++j) {
    const PlayerSpawnContent& s = content.SecondaryPlayers[j];
    PlayerSpawn spawn;
    spawn.PlayerIndex = s.PlayerIndex;
    spawn.SpawnPoint = &SpawnObject(
        scene, world, prefix + ".SecondaryPlayers[" + std::to_string(j) + "].SpawnPoint",
        s.SpawnPoint);
    level.SecondaryPlayers.push_back(spawn);
  }
  for (size_t j = 0; j < content.Items.size(); ++j) {
    const ItemContent& item = content.Items[j];
    ItemSpawner spawner;
    auto it = named.find(item.Item);
    if (it != named.end()) spawner.Item = it->second;
    spawner.SpawnPoint = &SpawnObject(
        scene, world, prefix + ".Items[" + std::to_string(j) + "].SpawnPoint", item.SpawnPoint);
    level.Items.push_back(spawner);
  }

  std::map<std::string, GameObject*> finish_points;
  for (const FinishPointContent& point : content.FinishPoints)
    finish_points[point.Name] = &BuildFinishPoint(scene, world, point);
  for (const ObjectiveContent& objective : content.Objectives) {
    Objectives_Info info;
    info.Instruction = objective.Instruction;
    auto it = finish_points.find(objective.FinishPoint);
    if (it != finish_points.end()) info.FinishPoint = it->second;
    level.Objectives.push_back(info);
  }

  BuildCreatureGroups(scene, world, prefix, content.CreatureGroups, templates);
  BuildResetter(scene, world, prefix, content.CannibalResetter, templates);
  BuildSky(scene, world, prefix, content.Sky);
  for (const EdgeClimbContent& climb : content.EdgeClimbs) BuildEdgeClimb(scene, world, climb);
  BuildSurvivalSpots(scene, world, prefix, content.Survival);

  if (!content.Tutorial.empty()) BuildTutorial(scene, world, content.Tutorial);

  level.isTimeBased = content.isTimeBased;
  level.Minutes = content.Minutes;
  level.Seconds = content.Seconds;
  level.GiveReward = content.GiveReward;
  for (const RewardBracketContent& b : content.RewardLevels) {
    Reward_Data bracket;
    bracket.MinTime = b.MinTime;
    bracket.MaxTime = b.MaxTime;
    for (const RewardInfoContent& r : b.RewardInfo)
      bracket.RewardInfo.push_back({r.RewardType, r.RewardAmount});
    level.RewardLevels.push_back(bracket);
  }

  world.SetActive(false);
  return level;
}

}  // namespace game
