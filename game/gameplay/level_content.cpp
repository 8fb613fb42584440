#include "game/gameplay/level_content.h"

#include <algorithm>
#include <set>

#include "engine/model_catalog.h"
#include "game/content_reader.h"

namespace game {

const std::vector<std::string>& WorldKindNames() {
  static const std::vector<std::string> names = {"Ground", "Wall", "Rock", "Tree",  "Hut",
                                                 "Crate",  "Log",  "Fire", "Fence", "Sign"};
  return names;
}

const std::vector<std::string>& CreatureKindNames() {
  static const std::vector<std::string> names = {"Cannibal", "Brute", "Runner", "Leaper"};
  return names;
}

const std::vector<std::string>& SpawnModeNames() {
  static const std::vector<std::string> names = {"AtNight", "AtDaytime", "AllDay"};
  return names;
}

const std::vector<std::string>& ScatterAreaNames() {
  static const std::vector<std::string> names = {"Play", "Border", "Banks", "Everywhere"};
  return names;
}

std::string LevelFileName(int level) {
  return "levels/level" + std::to_string(level) + ".json";
}

namespace {

const std::vector<std::string>& RewardTypeNames() {
  static const std::vector<std::string> names = {"Coins", "Other"};
  return names;
}

// A list of numbers that Read accepted (a wrong type was already reported by it).
bool ReadNumbers(ContentObject& o, const std::string& member, std::vector<float>& out) {
  const bool present = o.Has(member);
  o.Read(member, out);
  if (!present) return false;
  const nlohmann::json& j = o.json().at(member);
  if (!j.is_array()) return false;
  for (const auto& e : j)
    if (!e.is_number()) return false;
  return true;
}

void ReadVec3(ContentObject& o, const std::string& member, engine::Vec3& out) {
  std::vector<float> v;
  if (!ReadNumbers(o, member, v)) return;
  if (v.size() != 3) return o.Fail(member, "must be three numbers [x, y, z]");
  out = {v[0], v[1], v[2]};
}

void ReadColor(ContentObject& o, const std::string& member, bool& has, engine::Color& out) {
  std::vector<float> v;
  if (!ReadNumbers(o, member, v)) return;
  if (v.size() != 3 && v.size() != 4) return o.Fail(member, "must be [r, g, b] or [r, g, b, a]");
  for (float c : v)
    if (c < 0 || c > 1) return o.Fail(member, "colour values run from 0 to 1");
  out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.f};
  has = true;
}

void ReadRange(ContentObject& o, const std::string& member, int& out, int lo, int hi) {
  const bool present = o.Has(member);
  int v = out;
  o.Read(member, v);
  if (!present || !o.json().at(member).is_number_integer()) return;
  if (v < lo || v > hi)
    return o.Fail(member, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
  out = v;
}

bool ReadVec2(ContentObject& o, const std::string& member, engine::Vec2& out) {
  std::vector<float> v;
  if (!ReadNumbers(o, member, v)) return false;
  if (v.size() != 2) {
    o.Fail(member, "must be two numbers [x, z]");
    return false;
  }
  out = {v[0], v[1]};
  return true;
}

// A number that must lie in [lo, hi].
void ReadBetween(ContentObject& o, const std::string& member, float& out, float lo, float hi) {
  const bool present = o.Has(member);
  float v = out;
  o.Read(member, v);
  if (!present || !o.json().at(member).is_number()) return;
  if (!(v >= lo && v <= hi))
    return o.Fail(member, "must be from " + std::to_string(lo).substr(0, 6) + " to " +
                              std::to_string(hi).substr(0, 6));
  out = v;
}

SpawnContent ReadSpawn(ContentObject& parent, const std::string& member) {
  SpawnContent spawn;
  if (auto o = parent.Object(member)) {
    ReadVec3(*o, "Position", spawn.Position);
    o->Read("Yaw", spawn.Yaw);
    o->Finish();
  }
  return spawn;
}

PlayerSpawnContent ReadPlayerSpawn(ContentObject& o) {
  PlayerSpawnContent spawn;
  o.Read("PlayerIndex", spawn.PlayerIndex);
  spawn.SpawnPoint = ReadSpawn(o, "SpawnPoint");
  o.Finish();
  return spawn;
}

void ReadWorld(ContentObject& root, LevelContent& level, std::set<std::string>& names) {
  for (ContentObject& o : root.Array("World")) {
    WorldPiece piece;
    int kind = static_cast<int>(piece.Kind);
    o.ReadEnum("Kind", kind, WorldKindNames());
    piece.Kind = static_cast<WorldKind>(kind);
    o.Read("Name", piece.Name);
    ReadVec3(o, "Position", piece.Position);
    ReadVec3(o, "Size", piece.Size);
    if (piece.Size.x < 0 || piece.Size.y < 0 || piece.Size.z < 0)
      o.Fail("Size", "must not be negative");
    o.Read("Yaw", piece.Yaw);
    ReadColor(o, "Color", piece.HasColor, piece.Color);
    o.Finish();
    if (!piece.Name.empty() && !names.insert(piece.Name).second)
      o.Fail("Name", "'" + piece.Name + "' names two pieces of the world");
    level.World.push_back(std::move(piece));
  }
}

void ReadObjectives(ContentObject& root, LevelContent& level) {
  std::set<std::string> finish_names;
  for (ContentObject& o : root.Array("FinishPoints")) {
    FinishPointContent point;
    o.Read("Name", point.Name);
    ReadVec3(o, "Position", point.Position);
    ReadVec3(o, "Size", point.Size);
    if (point.Size.x <= 0 || point.Size.y <= 0 || point.Size.z <= 0)
      o.Fail("Size", "must be greater than 0 on every axis");
    o.Finish();
    if (point.Name.empty())
      o.Fail("Name", "a finish point needs a name");
    else if (!finish_names.insert(point.Name).second)
      o.Fail("Name", "'" + point.Name + "' names two finish points");
    level.FinishPoints.push_back(std::move(point));
  }
  for (ContentObject& o : root.Array("Objectives")) {
    ObjectiveContent objective;
    o.Read("FinishPoint", objective.FinishPoint);
    o.Read("Instruction", objective.Instruction);
    o.Finish();
    if (!objective.FinishPoint.empty() && !finish_names.count(objective.FinishPoint))
      o.Fail("FinishPoint", "'" + objective.FinishPoint + "' names no entry of FinishPoints");
    level.Objectives.push_back(std::move(objective));
  }
}

void ReadRewards(ContentObject& root, LevelContent& level) {
  std::vector<ContentObject> brackets = root.Array("RewardLevels");
  for (ContentObject& o : brackets) {
    RewardBracketContent bracket;
    ReadRange(o, "MinTime", bracket.MinTime, 1, 100);
    ReadRange(o, "MaxTime", bracket.MaxTime, 1, 100);
    for (ContentObject& r : o.Array("RewardInfo")) {
      RewardInfoContent info;
      int type = static_cast<int>(info.RewardType);
      r.ReadEnum("RewardType", type, RewardTypeNames());
      info.RewardType = static_cast<RewardTypes>(type);
      r.Read("RewardAmount", info.RewardAmount);
      r.Finish();
      bracket.RewardInfo.push_back(info);
    }
    o.Finish();
    // The win reads the rewards' kinds from the first bracket and each amount from the bracket
    // that matches, so every bracket must list the same kinds in the same order.
    if (!level.RewardLevels.empty()) {
      const auto& first = level.RewardLevels.front().RewardInfo;
      bool same = first.size() == bracket.RewardInfo.size();
      for (size_t i = 0; same && i < first.size(); ++i)
        same = first[i].RewardType == bracket.RewardInfo[i].RewardType;
      if (!same) o.Fail("RewardInfo", "must list the same reward types as RewardLevels[0]");
    }
    level.RewardLevels.push_back(std::move(bracket));
  }
}

void ReadSky(ContentObject& root, LevelContent& level) {
  auto o = root.Object("Sky");
  if (!o) return;
  SkyContent& sky = level.Sky;
  o->Read("StartHour", sky.StartHour);
  if (sky.StartHour < 0 || sky.StartHour > 24) o->Fail("StartHour", "must be from 0 to 24");
  o->Read("CycleRate", sky.CycleRate);
  if (sky.CycleRate < 0 || sky.CycleRate > 24)
    o->Fail("CycleRate", "must be from 0 to 24 hours a second");
  for (ContentObject& w : o->Array("Weather")) {
    WeatherStepContent step;
    int profile = static_cast<int>(step.Profile);
    w.ReadEnum("Profile", profile, sky::WeatherNames());
    step.Profile = static_cast<sky::Weather>(profile);
    w.Read("TransitionSeconds", step.TransitionSeconds);
    if (step.TransitionSeconds < 0) w.Fail("TransitionSeconds", "must not be negative");
    w.Read("HoldSeconds", step.HoldSeconds);
    if (step.HoldSeconds < 0) w.Fail("HoldSeconds", "must not be negative");
    w.Finish();
    sky.Weather.push_back(step);
  }
  o->Read("LoopWeather", sky.LoopWeather);
  o->Finish();
}

VolumeContent ReadVolume(ContentObject& parent, const std::string& member) {
  VolumeContent volume;
  auto o = parent.Object(member);
  if (!o) {
    parent.Fail(member, "an edge climb needs its " + member + " volume");
    return volume;
  }
  ReadVec3(*o, "Position", volume.Position);
  ReadVec3(*o, "Size", volume.Size);
  if (volume.Size.x <= 0 || volume.Size.y <= 0 || volume.Size.z <= 0)
    o->Fail("Size", "must be greater than 0 on every axis");
  o->Read("Yaw", volume.Yaw);
  o->Finish();
  return volume;
}

// Creature kinds by name; each must be one of CreatureKindNames().
void ReadKinds(ContentObject& o, const std::string& member, std::vector<CreatureKind>& out) {
  std::vector<std::string> names;
  o.Read(member, names);
  const auto& known = CreatureKindNames();
  for (const std::string& name : names) {
    auto it = std::find(known.begin(), known.end(), name);
    if (it == known.end()) {
      std::string all;
      for (const std::string& k : known) all += (all.empty() ? "" : ", ") + k;
      return o.Fail(member, "'" + name + "' is not one of " + all);
    }
    out.push_back(static_cast<CreatureKind>(it - known.begin()));
  }
}

void ReadCreatures(ContentObject& root, LevelContent& level) {
  std::set<std::string> group_names;
  for (ContentObject& o : root.Array("CreatureGroups")) {
    CreatureGroupContent group;
    o.Read("Name", group.Name);
    ReadVec3(o, "Position", group.Position);
    o.Read("Radius", group.Radius);
    if (group.Radius < 0) o.Fail("Radius", "must not be negative");
    ReadRange(o, "MaxCount", group.MaxCount, 0, 64);
    o.ReadEnum("SpawnMode", group.SpawnMode, SpawnModeNames());
    o.Read("SpawnInterval", group.SpawnInterval);
    if (group.SpawnInterval < 0) o.Fail("SpawnInterval", "must not be negative");
    o.Read("EnableSpawning", group.EnableSpawning);
    ReadKinds(o, "Creatures", group.Creatures);
    ReadColor(o, "Color", group.HasColor, group.Color);
    o.Finish();
    if (group.Name.empty())
      o.Fail("Name", "a creature group needs a name");
    else if (!group_names.insert(group.Name).second)
      o.Fail("Name", "'" + group.Name + "' names two creature groups");
    const bool none_named = !o.Has("Creatures") || (o.json().at("Creatures").is_array() &&
                                                    o.json().at("Creatures").empty());
    if (none_named) o.Fail("Creatures", "a creature group needs at least one kind");
    level.CreatureGroups.push_back(std::move(group));
  }
  if (auto o = root.Object("CannibalResetter")) {
    CannibalResetterContent& reset = level.CannibalResetter;
    reset.Present = true;
    int kind = static_cast<int>(reset.Creature);
    o->ReadEnum("Creature", kind, CreatureKindNames());
    reset.Creature = static_cast<CreatureKind>(kind);
    for (ContentObject& p : o->Array("SpawnPoints")) {
      SpawnContent spawn;
      ReadVec3(p, "Position", spawn.Position);
      p.Read("Yaw", spawn.Yaw);
      p.Finish();
      reset.SpawnPoints.push_back(spawn);
    }
    o->Finish();
  }
}

void ReadEdgeClimbs(ContentObject& root, LevelContent& level, std::set<std::string>& names) {
  for (ContentObject& o : root.Array("EdgeClimbs")) {
    EdgeClimbContent climb;
    o.Read("Name", climb.Name);
    climb.Trigger = ReadVolume(o, "Trigger");
    climb.Climb = ReadVolume(o, "Climb");
    o.Read("Top", climb.Top);
    if (climb.Top <= 0 || climb.Top > 10) o.Fail("Top", "must be above 0 and at most 10 metres");
    o.Finish();
    if (climb.Name.empty())
      o.Fail("Name", "an edge climb needs a name");
    else if (!names.insert(climb.Name).second)
      o.Fail("Name", "'" + climb.Name + "' names two pieces of the level");
    level.EdgeClimbs.push_back(std::move(climb));
  }
}

void ReadTerrain(ContentObject& root, LevelContent& level) {
  auto o = root.Object("Terrain");
  if (!o) return;
  TerrainContent& t = level.Terrain;
  t.Present = true;
  if (ReadVec2(*o, "Size", t.Size) &&
      (t.Size.x < 10 || t.Size.y < 10 || t.Size.x > 1000 || t.Size.y > 1000))
    o->Fail("Size", "must be from 10 to 1000 metres a side");
  ReadBetween(*o, "CellSize", t.CellSize, 0.5f, 10);
  o->Read("Seed", t.Seed);
  if (auto hills = o->Object("Hills")) {
    ReadBetween(*hills, "Height", t.HillHeight, 0, 40);
    ReadBetween(*hills, "Scale", t.HillScale, 5, 500);
    hills->Finish();
  }
  if (ReadVec2(*o, "PlayArea", t.PlayArea) && (t.PlayArea.x <= 0 || t.PlayArea.y <= 0 ||
                                               t.PlayArea.x > t.Size.x || t.PlayArea.y > t.Size.y))
    o->Fail("PlayArea", "must be greater than 0 and fit inside Size");
  if (auto rim = o->Object("Rim")) {
    ReadBetween(*rim, "Height", t.RimHeight, 0, 60);
    ReadBetween(*rim, "Width", t.RimWidth, 1, 200);
    rim->Finish();
  }
  ReadColor(*o, "Color", t.HasColor, t.Color);
  for (ContentObject& r : o->Array("Rivers")) {
    RiverContent river;
    if (r.Has("Points")) {
      const nlohmann::json& points = r.json().at("Points");
      bool ok = points.is_array() && points.size() >= 2;
      for (const auto& p : points)
        ok = ok && p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
      if (ok)
        for (const auto& p : points) river.Points.push_back({p[0].get<float>(), p[1].get<float>()});
      else
        r.Fail("Points", "must be two or more points [x, z]");
      r.Ignore("Points");
    } else {
      r.Fail("Points", "a river needs its Points");
    }
    ReadBetween(r, "Width", river.Width, 0.5f, 100);
    ReadBetween(r, "Depth", river.Depth, 0.1f, 20);
    ReadBetween(r, "Banks", river.Banks, 0, 50);
    ReadBetween(r, "Fill", river.Fill, 0, 1);
    r.Finish();
    t.Rivers.push_back(std::move(river));
  }
  for (ContentObject& f : o->Array("Flats")) {
    FlatContent flat;
    ReadVec2(f, "Position", flat.Position);
    ReadBetween(f, "Radius", flat.Radius, 0.5f, 200);
    f.Finish();
    t.Flats.push_back(flat);
  }
  ReadBetween(*o, "Ash", t.Ash, 0, 1);
  ReadBetween(*o, "Dirt", t.Dirt, 0, 1);
  o->Read("Trails", t.Trails);
  o->Finish();
}

void ReadScatter(ContentObject& root, LevelContent& level) {
  for (ContentObject& o : root.Array("Scatter")) {
    ScatterContent rule;
    o.Read("Model", rule.Model);
    if (!engine::FindModelInfo(rule.Model))
      o.Fail("Model", "'" + rule.Model + "' is not a model the game makes");
    int area = static_cast<int>(rule.Area);
    o.ReadEnum("Area", area, ScatterAreaNames());
    rule.Area = static_cast<ScatterArea>(area);
    ReadBetween(o, "Density", rule.Density, 0, 400);
    engine::Vec2 scale{rule.MinScale, rule.MaxScale};
    if (ReadVec2(o, "Scale", scale)) {
      if (scale.x <= 0 || scale.y < scale.x)
        o.Fail("Scale", "must be [smallest, largest], both above 0");
      rule.MinScale = scale.x;
      rule.MaxScale = scale.y;
    }
    ReadBetween(o, "Spacing", rule.Spacing, 0, 100);
    ReadBetween(o, "Clearance", rule.Clearance, 0, 100);
    ReadBetween(o, "MaxSlope", rule.MaxSlope, 0, 90);
    o.Read("Solid", rule.Solid);
    ReadBetween(o, "Sway", rule.Sway, 0, 2);
    ReadBetween(o, "FadeDistance", rule.FadeDistance, 5, 1000);
    o.Read("Material", rule.Material);
    o.Read("Shadows", rule.Shadows);
    o.Finish();
    if (!level.Terrain.Present)
      o.Fail("Model", "scatter grows on a Terrain, and the level has none");
    level.Scatter.push_back(std::move(rule));
  }
}

}  // namespace

LevelContent LoadLevelContentFile(const std::string& relative_path, bool* ok) {
  ContentFile file(relative_path);
  LevelContent level;
  if (file.ok()) {
    ContentObject root = file.root();
    root.Read("Name", level.Name);
    std::set<std::string> names;
    ReadWorld(root, level, names);

    if (auto primary = root.Object("PrimaryPlayer"))
      level.PrimaryPlayer = ReadPlayerSpawn(*primary);
    root.Read("EnableSecondarySpawns", level.EnableSecondarySpawns);
    for (ContentObject& o : root.Array("SecondaryPlayers"))
      level.SecondaryPlayers.push_back(ReadPlayerSpawn(o));

    for (ContentObject& o : root.Array("Items")) {
      ItemContent item;
      o.Read("Item", item.Item);
      item.SpawnPoint = ReadSpawn(o, "SpawnPoint");
      o.Finish();
      if (!names.count(item.Item))
        o.Fail("Item", "'" + item.Item + "' names no piece of the level's World");
      level.Items.push_back(std::move(item));
    }

    ReadObjectives(root, level);
    root.Read("Tutorial", level.Tutorial);

    ReadCreatures(root, level);

    ReadSky(root, level);
    ReadEdgeClimbs(root, level, names);
    ReadTerrain(root, level);
    ReadScatter(root, level);
    ReadSurvivalContent(root, level.Survival);

    root.Read("isTimeBased", level.isTimeBased);
    ReadRange(root, "Minutes", level.Minutes, 0, 60);
    ReadRange(root, "Seconds", level.Seconds, 10, 60);
    if (file.ok() && level.isTimeBased && level.Minutes * 60 + level.Seconds < 10)
      root.Fail("isTimeBased", "a timed level needs Minutes or Seconds (at least 10 s)");
    root.Read("GiveReward", level.GiveReward);
    ReadRewards(root, level);
    root.Ignore("_comment");
    root.Finish();
  }
  if (ok) *ok = file.ok();
  return file.ok() ? level : LevelContent();
}

LevelContent LoadLevelContent(int level, bool* ok) {
  return LoadLevelContentFile(LevelFileName(level), ok);
}

}  // namespace game
