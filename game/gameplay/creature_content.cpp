#include "game/gameplay/creature_content.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/content_reader.h"

namespace game {

namespace {

void ReadRange(ContentObject& o, const std::string& member, engine::Vec2& out) {
  if (!o.Has(member)) return;
  std::vector<float> v;
  o.Read(member, v);
  if (v.size() != 2 || v[0] < 0 || v[1] < v[0])
    return o.Fail(member, "must be [least, most] with 0 <= least <= most");
  out = {v[0], v[1]};
}

void ReadPositive(ContentObject& o, const std::string& member, float& out, bool zero_ok = false) {
  if (!o.Has(member)) return;
  float v = out;
  o.Read(member, v);
  if (!o.json().at(member).is_number()) return;
  if (v < 0 || (!zero_ok && v == 0))
    return o.Fail(member, zero_ok ? "must not be negative" : "must be above 0");
  out = v;
}

void ReadShare(ContentObject& o, const std::string& member, float& out) {
  if (!o.Has(member)) return;
  float v = out;
  o.Read(member, v);
  if (!o.json().at(member).is_number()) return;
  if (v < 0 || v > 1) return o.Fail(member, "must be from 0 to 1");
  out = v;
}

std::optional<nlohmann::json> ReadJson(const std::string& file) {
  const std::optional<std::string> text = ReadContent(file);
  if (!text) {
    engine::log::Error("Content " + file + ": (file): cannot be read");
    return std::nullopt;
  }
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false,
                                           /*ignore_comments=*/true);
  if (j.is_discarded()) {
    engine::log::Error("Content " + file + ": (file): is not valid JSON");
    return std::nullopt;
  }
  return j;
}

// The body and its controller; false (after the error line) when either cannot be had.
bool ReadBody(const std::string& name, CreatureDescription& d) {
  const std::string file = "creatures/bodies/" + name + ".json";
  const auto body_json = ReadJson(file);
  if (!body_json) return false;
  std::string error;
  auto body = engine::ParseBody(*body_json, &error);
  if (!body) {
    engine::log::Error("Content " + file + ": " + error);
    return false;
  }
  const std::string controller_file = "creatures/animation/" + body->controller + ".json";
  const auto controller_json = ReadJson(controller_file);
  if (!controller_json) return false;
  auto controller = engine::ParseAnimatorController(*controller_json, &error);
  if (!controller) {
    engine::log::Error("Content " + controller_file + ": " + error);
    return false;
  }
  d.Body = std::move(*body);
  d.Controller = std::make_shared<const engine::AnimatorController>(std::move(*controller));
  return true;
}

// What a kind looks like when its body is missing: a plain capsule that still moves and dies.
void PlainBody(CreatureDescription& d) {
  d.Body = {};
  d.Body.bones.push_back({"Hips", "", {0, d.Height / 2, 0}, {0, 0, 0}});
  engine::BodyPart part;
  part.bone = "Hips";
  part.shape = engine::MeshRenderer::Shape::Capsule;
  part.size = {d.Radius * 2, d.Height, d.Radius * 2};
  part.color = {0.5f, 0.15f, 0.1f, 1};
  d.Body.parts.push_back(part);
  d.Controller = nullptr;
}

void ReadSounds(ContentObject& o, CreatureSounds& s) {
  o.ReadClips("InitialScream", s.InitialScream);
  o.ReadClips("Scream", s.Scream);
  o.ReadClips("Attack", s.Attack);
  o.ReadClips("Leap", s.Leap);
  o.ReadClips("Hurt", s.Hurt);
  o.ReadClips("Death", s.Death);
  ReadRange(o, "Volume", s.Volume);
  o.Finish();
}

}  // namespace

std::string CreatureKindFileName(CreatureKind kind) {
  std::string name = CreatureKindNames()[static_cast<int>(kind)];
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "creatures/kinds/" + name + ".json";
}

std::shared_ptr<const CreatureDescription> LoadCreatureKind(CreatureKind kind) {
  CreatureDescription d;
  d.Name = CreatureKindNames()[static_cast<int>(kind)];
  std::string body;
  ContentFile file(CreatureKindFileName(kind));
  if (file.ok()) {
    CreatureDescription read = d;
    ContentObject root = file.root();
    root.Read("Body", body);
    ReadPositive(root, "Health", read.Health);
    ReadPositive(root, "WalkSpeed", read.WalkSpeed);
    ReadPositive(root, "RunSpeed", read.RunSpeed);
    ReadPositive(root, "Acceleration", read.Acceleration);
    ReadPositive(root, "AngularSpeed", read.AngularSpeed);
    ReadPositive(root, "StoppingDistance", read.StoppingDistance);
    ReadPositive(root, "Radius", read.Radius);
    ReadPositive(root, "Height", read.Height);
    ReadPositive(root, "SightRange", read.SightRange, true);
    ReadPositive(root, "SightAngle", read.SightAngle, true);
    ReadPositive(root, "HearingRange", read.HearingRange, true);
    ReadPositive(root, "LoseRange", read.LoseRange, true);
    ReadPositive(root, "ForgetTime", read.ForgetTime, true);
    ReadPositive(root, "EyeHeight", read.EyeHeight, true);
    ReadPositive(root, "AttackDamage", read.AttackDamage, true);
    ReadPositive(root, "AttackReach", read.AttackReach);
    ReadPositive(root, "AttackHitDelay", read.AttackHitDelay, true);
    ReadPositive(root, "AttackDuration", read.AttackDuration);
    ReadPositive(root, "LeapRange", read.LeapRange, true);
    ReadPositive(root, "LeapSpeed", read.LeapSpeed);
    ReadPositive(root, "LeapHeight", read.LeapHeight, true);
    ReadPositive(root, "WanderRadius", read.WanderRadius);
    ReadShare(root, "ScentChance", read.ScentChance);
    ReadPositive(root, "ScentRadius", read.ScentRadius);
    ReadRange(root, "RestTime", read.RestTime);
    ReadRange(root, "IdleTime", read.IdleTime);
    ReadShare(root, "FleeHealthShare", read.FleeHealthShare);
    ReadPositive(root, "FleeDistance", read.FleeDistance);
    ReadRange(root, "ScreamInterval", read.ScreamInterval);
    ReadPositive(root, "DeathSeconds", read.DeathSeconds, true);
    ReadPositive(root, "RemoveBodyDelay", read.RemoveBodyDelay, true);
    if (auto sounds = root.Object("Sounds")) ReadSounds(*sounds, read.Sounds);
    root.Ignore("_comment");
    root.Finish();
    if (file.ok()) d = std::move(read);
  }
  if (body.empty() || !ReadBody(body, d)) PlainBody(d);
  return std::make_shared<const CreatureDescription>(std::move(d));
}

CreatureKinds LoadCreatureKinds() {
  CreatureKinds kinds;
  for (int k = 0; k < kCreatureKindCount; ++k)
    kinds[static_cast<size_t>(k)] = LoadCreatureKind(static_cast<CreatureKind>(k));
  return kinds;
}

}  // namespace game
