#include "game/frontend/characters.h"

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
    int kind = static_cast<int>(c.Kind);
    entry.ReadEnum("Kind", kind, CharacterKindNames());
    c.Kind = static_cast<CharacterKind>(kind);
    entry.Finish();
    roster.push_back(std::move(c));
  }
  if (file.ok() && roster.empty()) root.Fail("Players", "must list at least one character");
  root.Finish();
  return file.ok() ? roster : DefaultCharacters();
}

}  // namespace game
