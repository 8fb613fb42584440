#include "game/frontend/characters.h"

#include <algorithm>
#include <cstdio>

#include "game/content_reader.h"

namespace game {

namespace {

bool ReadColor(ContentObject& object, const std::string& member, engine::Color& out) {
  if (!object.Has(member)) return true;
  const nlohmann::json& j = object.json().at(member);
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
    object.Ignore(member);
    object.Fail(member, "must be a colour [r, g, b] or [r, g, b, a]");
    return false;
  }
  std::vector<float> rgba;
  object.Read(member, rgba);
  if (rgba.size() != j.size()) return false;  // Read reported the fault
  for (float v : rgba)
    if (v < 0 || v > 1) {
      object.Fail(member, "colour values must lie in 0 .. 1");
      return false;
    }
  out = {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.f};
  return true;
}

void ReadStat(ContentObject& object, const std::string& member, int& out) {
  object.Read(member, out);
  if (out < 0 || out > 100) object.Fail(member, "must lie in 0 .. 100");
}

}  // namespace

const std::vector<std::string>& CharacterKindNames() {
  static const std::vector<std::string> names = {"Hunter", "Survivor"};
  return names;
}

std::vector<CharacterContent> DefaultCharacters() {
  std::vector<CharacterContent> roster(3);
  roster[0].Name = "Ash";
  roster[0].price = 0;
  roster[1].Name = "Wren";
  roster[1].Locked = true;
  roster[1].price = 1000;
  roster[2].Name = "Bram";
  roster[2].Locked = true;
  roster[2].price = 2500;
  roster[2].Kind = CharacterKind::Survivor;
  return roster;
}

std::vector<CharacterContent> ReadCharacters() {
  ContentFile file(kCharactersFile);
  if (!file.ok()) return DefaultCharacters();
  ContentObject root = file.root();
  std::vector<CharacterContent> roster;
  for (ContentObject& entry : root.Array("Players")) {
    CharacterContent c;
    entry.Read("Name", c.Name);
    entry.Read("Info", c.Info);
    ReadStat(entry, "Speed", c.Speed);
    ReadStat(entry, "Handling", c.Handling);
    ReadStat(entry, "Acceleration", c.Acceleration);
    ReadStat(entry, "Acceleration1", c.Acceleration1);
    entry.Read("Locked", c.Locked);
    entry.Read("LevelRequired", c.LevelRequired);
    entry.Read("price", c.price);
    if (c.price < 0) entry.Fail("price", "must not be negative");
    ReadColor(entry, "BodyColor", c.BodyColor);
    ReadColor(entry, "AccentColor", c.AccentColor);
    entry.Read("WeaponLook", c.WeaponLook);
    int kind = static_cast<int>(c.Kind);
    entry.ReadEnum("Kind", kind, CharacterKindNames());
    c.Kind = static_cast<CharacterKind>(kind);
    entry.Finish();
    roster.push_back(std::move(c));
  }
  if (file.ok() && roster.empty()) root.Fail("Players", "must list at least one character");
  root.Ignore("Tuning");  // ReadCharacterTuning's
  root.Finish();
  return file.ok() ? roster : DefaultCharacters();
}

int StatValue(const CharacterContent& c, Stat stat) {
  switch (stat) {
    case Stat::Speed:
      return c.Speed;
    case Stat::Handling:
      return c.Handling;
    case Stat::Acceleration:
      return c.Acceleration;
    case Stat::Acceleration1:
      return c.Acceleration1;
  }
  return 0;
}

float TuningRange::At(const CharacterContent& c) const {
  const float t = static_cast<float>(std::clamp(StatValue(c, stat), 0, 100)) / 100.f;
  return at0 + (at100 - at0) * t;
}

CharacterTuning TuneCharacter(const CharacterContent& c, const CharacterTuningTable& table) {
  CharacterTuning t;
  t.walkSpeed = table.walkSpeed.At(c);
  t.sprintSpeed = std::max(table.sprintSpeed.At(c), t.walkSpeed);
  t.aimSpread = table.aimSpread.At(c);
  t.recoilDegrees = table.recoilDegrees.At(c);
  t.accelerationSeconds = table.accelerationSeconds.At(c);
  t.sprintSeconds = table.sprintSeconds.At(c);
  return t;
}

std::string StatFigure(const CharacterTuning& t, Stat stat) {
  char text[48];
  switch (stat) {
    case Stat::Speed:
      std::snprintf(text, sizeof text, "%.1f m/s", t.walkSpeed);
      break;
    case Stat::Handling:
      std::snprintf(text, sizeof text, "%.1f\u00b0 kick", t.recoilDegrees);
      break;
    case Stat::Acceleration:
      std::snprintf(text, sizeof text, "%.2f s", t.accelerationSeconds);
      break;
    case Stat::Acceleration1:
      std::snprintf(text, sizeof text, "%.1f s sprint", t.sprintSeconds);
      break;
  }
  return text;
}

std::string WeaponLookOf(const CharacterContent& c, size_t index) {
  static const char* const kByPlace[] = {"metal", "camo", "hunter"};
  return c.WeaponLook.empty() ? kByPlace[index % 3] : c.WeaponLook;
}

CharacterTuningTable ReadCharacterTuning() {
  CharacterTuningTable table;
  ContentFile file(kCharactersFile);
  if (!file.ok()) return table;
  ContentObject root = file.root();
  std::optional<ContentObject> tuning = root.Object("Tuning");
  if (!tuning) return table;
  const std::vector<std::string> stats = {"Speed", "Handling", "Acceleration", "Acceleration1"};
  const std::pair<const char*, TuningRange*> figures[] = {
      {"walkSpeed", &table.walkSpeed},
      {"sprintSpeed", &table.sprintSpeed},
      {"aimSpread", &table.aimSpread},
      {"recoilDegrees", &table.recoilDegrees},
      {"accelerationSeconds", &table.accelerationSeconds},
      {"sprintSeconds", &table.sprintSeconds},
  };
  for (const auto& [name, range] : figures) {
    std::optional<ContentObject> entry = tuning->Object(name);
    if (!entry) continue;
    int stat = static_cast<int>(range->stat);
    entry->ReadEnum("Stat", stat, stats);
    range->stat = static_cast<Stat>(stat);
    entry->Read("At0", range->at0);
    entry->Read("At100", range->at100);
    if (range->at0 < 0 || range->at100 < 0) entry->Fail("At0", "figures must not be negative");
    entry->Finish();
  }
  tuning->Finish();
  return file.ok() ? table : CharacterTuningTable{};
}

}  // namespace game
