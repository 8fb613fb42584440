#include "game/gameplay/level_content.h"

#include <algorithm>
#include <set>

#include "game/content_reader.h"

namespace game {

const std::vector<std::string>& WorldKindNames() {
  static const std::vector<std::string> names = {"Ground", "Wall",  "Rock", "Tree",
                                                 "Hut",    "Crate", "Log",  "Fire"};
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
