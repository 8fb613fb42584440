#include "game/content_reader.h"

#include <cstdint>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/clips.h"
#include "platform/sdl_asset_source.h"

namespace game {

// The running engine's assets; outside one (tools, tests of plain content) the folders this
// process finds.
std::optional<std::string> ReadContent(const std::string& name) {
  if (engine::Engine* running = engine::Engine::Current())
    return running->assets().Read(platform::AssetKind::Content, name);
  return platform::SdlAssetSource::ForProcess().Read(platform::AssetKind::Content, name);
}

ContentFile::ContentFile(std::string relative) : name_(std::move(relative)) {
  const std::optional<std::string> text = ReadContent(name_);
  if (!text) {
    Error("(file)", "cannot be read");
    return;
  }
  json_ = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false,
                                /*ignore_comments=*/true);
  if (json_.is_discarded()) {
    json_ = nlohmann::json();
    Error("(file)", "is not valid JSON");
  } else if (!json_.is_object()) {
    Error("(file)", "must hold one JSON object");
  }
}

void ContentFile::Error(const std::string& member, const std::string& reason) {
  ok_ = false;
  engine::log::Error("Content " + name_ + ": " + member + ": " + reason);
}

ContentObject ContentFile::root() {
  static const nlohmann::json empty = nlohmann::json::object();
  return ContentObject(*this, json_.is_object() ? &json_ : &empty, "");
}

ContentObject::ContentObject(ContentFile& file, const nlohmann::json* json, std::string path)
    : file_(file), json_(json), path_(std::move(path)) {}

namespace {
std::string Join(const std::string& path, const std::string& member) {
  return path.empty() ? member : path + "." + member;
}
}  // namespace

bool ContentObject::Has(const std::string& member) const {
  return json_->contains(member);
}

const nlohmann::json* ContentObject::Member(const std::string& member) {
  read_.insert(member);
  auto it = json_->find(member);
  return it == json_->end() ? nullptr : &*it;
}

void ContentObject::Fail(const std::string& member, const std::string& reason) {
  file_.Error(Join(path_, member), reason);
}

void ContentObject::Read(const std::string& member, bool& out) {
  if (auto* j = Member(member)) {
    if (j->is_boolean())
      out = j->get<bool>();
    else
      Fail(member, "must be true or false");
  }
}

void ContentObject::ReadClip(const std::string& member, std::string& out) {
  const nlohmann::json* j = Member(member);
  if (!j) return;
  if (!j->is_string()) return Fail(member, "must be text");
  const std::string clip = j->get<std::string>();
  if (!clip.empty() && !platform::clips::Find(clip))
    return Fail(member, "'" + clip + "' is not a sound the game knows");
  out = clip;
}

void ContentObject::ReadClips(const std::string& member, std::vector<std::string>& out) {
  const nlohmann::json* j = Member(member);
  if (!j) return;
  if (!j->is_array()) return Fail(member, "must be a list of sounds");
  std::vector<std::string> clips;
  for (const auto& e : *j) {
    if (!e.is_string()) return Fail(member, "must be a list of sounds");
    const std::string clip = e.get<std::string>();
    if (!platform::clips::Find(clip))
      return Fail(member, "'" + clip + "' is not a sound the game knows");
    clips.push_back(clip);
  }
  out = std::move(clips);
}

void ContentObject::Read(const std::string& member, int& out) {
  if (auto* j = Member(member)) {
    if (j->is_number_integer() && j->get<long long>() >= INT32_MIN &&
        j->get<long long>() <= INT32_MAX)
      out = j->get<int>();
    else
      Fail(member, "must be a whole number");
  }
}

void ContentObject::Read(const std::string& member, float& out) {
  if (auto* j = Member(member)) {
    if (j->is_number())
      out = j->get<float>();
    else
      Fail(member, "must be a number");
  }
}

void ContentObject::Read(const std::string& member, std::string& out) {
  if (auto* j = Member(member)) {
    if (j->is_string())
      out = j->get<std::string>();
    else
      Fail(member, "must be text");
  }
}

void ContentObject::Read(const std::string& member, std::vector<std::string>& out) {
  if (auto* j = Member(member)) {
    if (!j->is_array()) return Fail(member, "must be a list of texts");
    std::vector<std::string> v;
    for (auto& e : *j) {
      if (!e.is_string()) return Fail(member, "must be a list of texts");
      v.push_back(e.get<std::string>());
    }
    out = std::move(v);
  }
}

void ContentObject::Read(const std::string& member, std::vector<int>& out) {
  if (auto* j = Member(member)) {
    if (!j->is_array()) return Fail(member, "must be a list of whole numbers");
    std::vector<int> v;
    for (auto& e : *j) {
      if (!e.is_number_integer()) return Fail(member, "must be a list of whole numbers");
      v.push_back(e.get<int>());
    }
    out = std::move(v);
  }
}

void ContentObject::Read(const std::string& member, std::vector<float>& out) {
  if (auto* j = Member(member)) {
    if (!j->is_array()) return Fail(member, "must be a list of numbers");
    std::vector<float> v;
    for (auto& e : *j) {
      if (!e.is_number()) return Fail(member, "must be a list of numbers");
      v.push_back(e.get<float>());
    }
    out = std::move(v);
  }
}

void ContentObject::ReadEnum(const std::string& member, int& out,
                             const std::vector<std::string>& names) {
  if (auto* j = Member(member)) {
    if (!j->is_string()) return Fail(member, "must be one of the names");
    const std::string v = j->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == v) {
        out = static_cast<int>(i);
        return;
      }
    std::string all;
    for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
    Fail(member, "'" + v + "' is not one of " + all);
  }
}

std::optional<ContentObject> ContentObject::Object(const std::string& member) {
  auto* j = Member(member);
  if (!j) return std::nullopt;
  if (!j->is_object()) {
    Fail(member, "must be an object");
    return std::nullopt;
  }
  return ContentObject(file_, j, Join(path_, member));
}

std::vector<ContentObject> ContentObject::Array(const std::string& member) {
  std::vector<ContentObject> out;
  auto* j = Member(member);
  if (!j) return out;
  if (!j->is_array()) {
    Fail(member, "must be a list of objects");
    return out;
  }
  for (size_t i = 0; i < j->size(); ++i) {
    const auto& e = (*j)[i];
    const std::string p = Join(path_, member) + "[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      file_.Error(p, "must be an object");
      continue;
    }
    out.emplace_back(file_, &e, p);
  }
  return out;
}

void ContentObject::Finish() {
  for (auto it = json_->begin(); it != json_->end(); ++it)
    if (!read_.count(it.key())) Fail(it.key(), "is not a known member");
}

}  // namespace game
