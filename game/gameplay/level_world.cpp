#include "game/gameplay/level_world.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "creatures/ai_group.h"
#include "creatures/cannibal_resetter.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/model_catalog.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "game/gameplay/level_pieces.h"
#include "game/gameplay/level_terrain.h"
#include "game/gameplay/survivor_character.h"
#include "kits/fps/ledge_climb.h"
#include "kits/sky/sky_controller.h"
#include "kits/touch/on_screen_buttons.h"
#include "mission/finish_point.h"
#include "mission/game_tutorial.h"
#include "presentation/edge_climb_trigger_activate.h"
#include "presentation/weather_changer.h"
#include "session/player_options.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vec3;

// UI orders of the tutorial: above the HUD, below the result dialogs.
constexpr int kTutorialOrder = 60;

// How far beyond the play area's edge the invisible fence stands: among the first trees.
constexpr float kBoundaryMargin = 2.5f;

// The ground under a point of the level, 0 without a terrain: every position of the content is
// above the ground it stands on.
struct Ground {
  const engine::HeightField* field = nullptr;
  float At(float x, float z) const { return field ? field->Height(x, z) : 0.f; }
  Vec3 On(Vec3 p) const { return {p.x, p.y + At(p.x, p.z), p.z}; }
};

void StaticCollider(GameObject& o, engine::Collider::Shape shape, Vec3 size, Vec3 center,
                    float radius = 0.5f, float height = 2.f) {
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = shape;
    c.size = size;
    c.center = center;
    c.radius = radius;
    c.height = height;
  });
}

// The terrain, its rivers' water, the scatter that grows on it, and the invisible fence that
// keeps the player among the first trees of the forest.
void BuildGround(Scene& scene, GameObject& world, const LevelContent& content,
                 const std::shared_ptr<engine::HeightField>& field) {
  const TerrainContent& t = content.Terrain;
  GameObject& terrain = scene.CreateObject("Terrain", &world);
  terrain.isStatic = true;
  terrain.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = MeshRenderer::Shape::Terrain;
    r.heightField = field;
    r.size = {t.Size.x, 0, t.Size.y};
    r.color = t.HasColor ? t.Color : Color{0.3f, 0.46f, 0.2f, 1};
    r.castShadows = false;
  });
  terrain.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Terrain;
    c.heightField = field;
  });

  for (size_t i = 0; i < t.Rivers.size(); ++i) {
    const RiverContent& river = t.Rivers[i];
    engine::Vec2 lo{1e9f}, hi{-1e9f};
    for (const engine::Vec2& p : river.Points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const float reach = river.Width * 0.5f + river.Banks + 2.f;
    lo = glm::max(lo - reach, -t.Size * 0.5f);
    hi = glm::min(hi + reach, t.Size * 0.5f);
    GameObject& water = scene.CreateObject("River[" + std::to_string(i) + "]", &world);
    water.transform().SetLocalPosition(
        {(lo.x + hi.x) / 2, RiverWaterLevel(river), (lo.y + hi.y) / 2});
    water.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
      r.shape = MeshRenderer::Shape::Water;
      r.size = {hi.x - lo.x, 1, hi.y - lo.y};
      r.material = "water";
      r.castShadows = false;
    });
  }

  const std::vector<std::vector<engine::Instance>> placed = PlaceScatter(content, *field);
  for (size_t r = 0; r < content.Scatter.size(); ++r) {
    const ScatterContent& rule = content.Scatter[r];
    GameObject& group =
        scene.CreateObject("Scatter[" + std::to_string(r) + "]." + rule.Model, &world);
    group.isStatic = true;
    group.AddComponentWith<engine::InstanceGroup>([&](engine::InstanceGroup& g) {
      g.model = rule.Model;
      g.material = rule.Material;
      g.instances = placed[r];
      g.sway = rule.Sway;
      g.fadeDistance = rule.FadeDistance;
      g.castShadows = rule.Shadows;
      // The forest round the play area is what hides its edge: never thinned.
      g.thinned = rule.Area != ScatterArea::Border;
    });
    const engine::ModelInfo* info = engine::FindModelInfo(rule.Model);
    if (!rule.Solid || !info || info->solid == engine::ModelSolid::None) continue;
    // What blocks is plain level geometry: the navigation mesh goes round it.
    for (size_t k = 0; k < placed[r].size(); ++k) {
      const engine::Instance& in = placed[r][k];
      GameObject& body = scene.CreateObject("Solid[" + std::to_string(k) + "]", &group);
      body.isStatic = true;
      body.transform().SetLocalPosition(in.position);
      body.transform().SetLocalRotation(engine::FromEuler(0, in.yaw));
      const Vec3 sz = info->size * in.scale;
      switch (info->solid) {
        case engine::ModelSolid::Trunk:
          StaticCollider(body, engine::Collider::Shape::Capsule, {}, {0, sz.y / 2, 0}, sz.x,
                         std::max(sz.y, 2 * sz.x));
          break;
        case engine::ModelSolid::Round:
          StaticCollider(body, engine::Collider::Shape::Sphere, {}, {0, sz.y, 0}, sz.x);
          break;
        case engine::ModelSolid::Box:
          StaticCollider(body, engine::Collider::Shape::Box, sz, {0, sz.y / 2, 0});
          break;
        case engine::ModelSolid::None:
          break;
      }
    }
  }

  // Beyond the play area the ground rises into the forest; a fence nobody sees stands among the
  // first trees so nobody walks up the rim and out of the level.
  const engine::Vec2 half = t.PlayArea * 0.5f + engine::Vec2{kBoundaryMargin};
  const float base = field->MinHeight() - 2.f;
  const float top = field->MaxHeight() + 6.f;
  const struct {
    Vec3 at, size;
  } sides[] = {{{0, 0, half.y + 0.5f}, {half.x * 2 + 2, 0, 1}},
               {{0, 0, -half.y - 0.5f}, {half.x * 2 + 2, 0, 1}},
               {{half.x + 0.5f, 0, 0}, {1, 0, half.y * 2 + 2}},
               {{-half.x - 0.5f, 0, 0}, {1, 0, half.y * 2 + 2}}};
  for (size_t i = 0; i < std::size(sides); ++i) {
    GameObject& edge = scene.CreateObject("Boundary[" + std::to_string(i) + "]", &world);
    edge.isStatic = true;
    edge.transform().SetLocalPosition({sides[i].at.x, base, sides[i].at.z});
    StaticCollider(edge, engine::Collider::Shape::Box,
                   {sides[i].size.x, top - base, sides[i].size.z}, {0, (top - base) / 2, 0});
  }
}

GameObject& SpawnObject(Scene& scene, GameObject& parent, const std::string& name,
                        const SpawnContent& spawn) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(spawn.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, spawn.Yaw));
  return o;
}

GameObject& BuildFinishPoint(Scene& scene, GameObject& world, const FinishPointContent& point,
                             const Ground& ground) {
  GameObject& o = scene.CreateObject(point.Name, &world);
  o.transform().SetLocalPosition(ground.On(point.Position));
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Box;
    c.size = point.Size;
    c.center = {0, point.Size.y / 2, 0};
    c.isTrigger = true;
  });
  o.AddComponent<FinishPoint>();
  BuildBeacon(scene, o, point);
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
  // The reset's key (O) has its button on a touch screen wherever there is a set to reset.
  o.AddComponentWith<touch::TouchButtons>([](touch::TouchButtons& b) {
    touch::OnScreenButton reset{"Touch ResetCreatures", "O", touch::ButtonPlace::Tool};
    reset.sprite = "reset";
    b.buttons = {reset};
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

// A storm's flashes follow the player's reduced-flashes option, changed in play or not.
class SkyFlashesFollowOptions : public engine::Component {
 public:
  void OnUpdate() override {
    if (auto* sky = gameObject().GetComponent<sky::SkyController>())
      sky->flashScale = player_options::Current().reducedFlashes ? kReducedFlash : 1.f;
  }

 private:
  static constexpr float kReducedFlash = 0.2f;
};

// The level's sky, with the day cycle that turns its hour.
void BuildSky(Scene& scene, GameObject& world, const std::string& prefix, const SkyContent& c) {
  GameObject& o = scene.CreateObject(prefix + ".Sky", &world);
  o.AddComponentWith<sky::SkyController>([&](sky::SkyController& sky) {
    sky.SetHour(c.StartHour);
    for (const WeatherStepContent& w : c.Weather)
      sky.weatherSequence.push_back({w.Profile, w.TransitionSeconds, w.HoldSeconds});
    sky.loopWeather = c.LoopWeather;
  });
  o.AddComponent<SkyFlashesFollowOptions>();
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

namespace {

LevelContent OnGround(const LevelContent& content, const engine::HeightField* field) {
  if (!field) return content;
  const Ground ground{field};
  LevelContent c = content;
  for (WorldPiece& p : c.World) p.Position = ground.On(p.Position);
  c.PrimaryPlayer.SpawnPoint.Position = ground.On(c.PrimaryPlayer.SpawnPoint.Position);
  for (PlayerSpawnContent& s : c.SecondaryPlayers)
    s.SpawnPoint.Position = ground.On(s.SpawnPoint.Position);
  for (ItemContent& i : c.Items) i.SpawnPoint.Position = ground.On(i.SpawnPoint.Position);
  for (FinishPointContent& f : c.FinishPoints) f.Position = ground.On(f.Position);
  for (EdgeClimbContent& e : c.EdgeClimbs) {
    e.Trigger.Position = ground.On(e.Trigger.Position);
    e.Climb.Position = ground.On(e.Climb.Position);
  }
  // A group spawns round its centre on the navigation mesh, found near the ground there.
  for (CreatureGroupContent& g : c.CreatureGroups) g.Position = ground.On(g.Position);
  for (SpawnContent& s : c.CannibalResetter.SpawnPoints) s.Position = ground.On(s.Position);
  const auto place = [&](PlacedContent& p) { p.Position = ground.On(p.Position); };
  SurvivalContent& survival = c.Survival;
  for (PlacedContent& p : survival.SpawnPoints) place(p);
  for (PlacedContent& p : survival.SleepSpots) place(p);
  for (PlacedContent& p : survival.Pickups) place(p);
  for (PlacedContent& p : survival.Chests) place(p);
  for (PlacedContent& p : survival.Stations) place(p);
  return c;
}

}  // namespace

Level_Data BuildLevelWorld(Scene& scene, int index, const LevelContent& authored,
                           const CreatureTemplates& templates) {
  const std::string prefix = "Levels[" + std::to_string(index) + "]";
  Level_Data level;
  GameObject& world = scene.CreateObject(prefix + ".LevelObject");
  level.LevelObject = &world;

  // Positions of a level with a terrain stand on its ground.
  const std::shared_ptr<engine::HeightField> field = BuildTerrainField(authored);
  const LevelContent content = OnGround(authored, field.get());
  if (field) BuildGround(scene, world, authored, field);

  std::map<std::string, GameObject*> named;
  for (const WorldPiece& piece : content.World) {
    GameObject& built = BuildPiece(scene, world, piece);
    if (!piece.Name.empty()) named[piece.Name] = &built;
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
    if (it != named.end()) {
      spawner.Item = it->second;
      MarkItem(scene, *it->second);
    }
    spawner.SpawnPoint = &SpawnObject(
        scene, world, prefix + ".Items[" + std::to_string(j) + "].SpawnPoint", item.SpawnPoint);
    level.Items.push_back(spawner);
  }

  std::map<std::string, GameObject*> finish_points;
  for (const FinishPointContent& point : content.FinishPoints)
    finish_points[point.Name] = &BuildFinishPoint(scene, world, point, Ground{});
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
