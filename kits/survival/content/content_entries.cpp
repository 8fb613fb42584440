#include "kits/survival/content/content_entries.h"

#include <cstdint>

#include "engine/log.h"

namespace survival_kit {

void ContentError(const std::string& file, const std::string& member, const std::string& reason) {
  engine::log::Error("Content " + file + ": " + member + ": " + reason);
}

std::optional<nlohmann::json> ParseContent(const ContentSource& source) {
  if (source.missing) {
    ContentError(source.file, "(file)", "cannot be read");
    return std::nullopt;
  }
  nlohmann::json j = nlohmann::json::parse(source.text, nullptr, /*allow_exceptions=*/false,
                                           /*ignore_comments=*/true);
  if (j.is_discarded()) {
    ContentError(source.file, "(file)", "is not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    ContentError(source.file, "(file)", "must hold one JSON object");
    return std::nullopt;
  }
  return j;
}

EntryReader::EntryReader(const ContentSource& source, const nlohmann::json& json, std::string path)
    : EntryReader(source, json, std::move(path), std::make_shared<bool>(true)) {}

EntryReader::EntryReader(const ContentSource& source, const nlohmann::json& json, std::string path,
                         std::shared_ptr<bool> ok)
    : source_(&source), json_(&json), path_(std::move(path)), ok_(std::move(ok)) {}

std::vector<EntryReader> EntryReader::Entries(const ContentSource& source,
                                              const nlohmann::json& root, const std::string& member,
                                              Required required) {
  std::vector<EntryReader> out;
  auto it = root.find(member);
  if (it == root.end()) {
    if (required == Required::Yes) ContentError(source.file, member, "is missing");
    return out;
  }
  if (!it->is_array()) {
    ContentError(source.file, member, "must be a list of objects");
    return out;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const std::string path = member + "[" + std::to_string(i) + "]";
    if (!(*it)[i].is_object()) {
      ContentError(source.file, path, "must be an object");
      continue;
    }
    out.push_back(EntryReader(source, (*it)[i], path));
  }
  return out;
}

std::string EntryReader::Join(const std::string& member) const {
  return path_.empty() ? member : path_ + "." + member;
}

void EntryReader::Fail(const std::string& member, const std::string& reason) {
  if (!*ok_) return;
  *ok_ = false;
  ContentError(source_->file, Join(member), reason);
}

const nlohmann::json* EntryReader::Member(const std::string& member, Required required) {
  read_.insert(member);
  auto it = json_->find(member);
  if (it == json_->end()) {
    if (required == Required::Yes) Fail(member, "is missing");
    return nullptr;
  }
  return &*it;
}

const nlohmann::json* EntryReader::Raw(const std::string& member) {
  return Member(member, Required::No);
}

void EntryReader::Read(const std::string& member, bool& out, Required required) {
  if (auto* j = Member(member, required)) {
    if (j->is_boolean())
      out = j->get<bool>();
    else
      Fail(member, "must be true or false");
  }
}

void EntryReader::Read(const std::string& member, int& out, Required required) {
  if (auto* j = Member(member, required)) {
    if (j->is_number_integer() && j->get<long long>() >= INT32_MIN &&
        j->get<long long>() <= INT32_MAX)
      out = j->get<int>();
    else
      Fail(member, "must be a whole number");
  }
}

void EntryReader::ReadAtLeast(const std::string& member, int& out, int min, Required required) {
  ReadBetween(member, out, min, INT32_MAX, required);
}

void EntryReader::ReadBetween(const std::string& member, int& out, int min, int max,
                              Required required) {
  int v = out;
  const bool was_ok = *ok_;
  Read(member, v, required);
  if (!Has(member) || (was_ok && !*ok_)) return;
  if (v < min)
    Fail(member, "must be at least " + std::to_string(min));
  else if (v > max)
    Fail(member, "must be at most " + std::to_string(max));
  else
    out = v;
}

void EntryReader::Read(const std::string& member, float& out, Required required) {
  if (auto* j = Member(member, required)) {
    if (j->is_number())
      out = j->get<float>();
    else
      Fail(member, "must be a number");
  }
}

void EntryReader::Read(const std::string& member, std::string& out, Required required) {
  if (auto* j = Member(member, required)) {
    if (j->is_string())
      out = j->get<std::string>();
    else
      Fail(member, "must be text");
  }
}

void EntryReader::Read(const std::string& member, std::vector<std::string>& out,
                       Required required) {
  if (auto* j = Member(member, required)) {
    if (!j->is_array()) return Fail(member, "must be a list of texts");
    std::vector<std::string> v;
    for (auto& e : *j) {
      if (!e.is_string()) return Fail(member, "must be a list of texts");
      v.push_back(e.get<std::string>());
    }
    out = std::move(v);
  }
}

namespace {
bool Numbers(const nlohmann::json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

void EntryReader::Read(const std::string& member, engine::Vec3& out, Required required) {
  if (auto* j = Member(member, required)) {
    float v[3];
    if (Numbers(*j, 3, v))
      out = {v[0], v[1], v[2]};
    else
      Fail(member, "must be a list of three numbers");
  }
}

void EntryReader::Read(const std::string& member, engine::Color& out, Required required) {
  if (auto* j = Member(member, required)) {
    float v[4];
    if (Numbers(*j, 4, v))
      out = {v[0], v[1], v[2], v[3]};
    else
      Fail(member, "must be a list of four numbers (red, green, blue, alpha)");
  }
}

void EntryReader::ReadEnum(const std::string& member, int& out,
                           const std::vector<std::string>& names, Required required) {
  if (auto* j = Member(member, required)) {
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

std::vector<EntryReader> EntryReader::Array(const std::string& member, Required required) {
  std::vector<EntryReader> out;
  auto* j = Member(member, required);
  if (!j) return out;
  if (!j->is_array()) {
    Fail(member, "must be a list of objects");
    return out;
  }
  for (size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_object()) {
      Fail(member + "[" + std::to_string(i) + "]", "must be an object");
      return {};
    }
    out.push_back(
        EntryReader(*source_, (*j)[i], Join(member) + "[" + std::to_string(i) + "]", ok_));
  }
  return out;
}

std::optional<EntryReader> EntryReader::Object(const std::string& member) {
  auto* j = Member(member, Required::No);
  if (!j) return std::nullopt;
  if (!j->is_object()) {
    Fail(member, "must be an object");
    return std::nullopt;
  }
  return EntryReader(*source_, *j, Join(member), ok_);
}

bool EntryReader::Finish() {
  for (auto it = json_->begin(); it != json_->end(); ++it)
    if (!read_.count(it.key())) Fail(it.key(), "is not a known member");
  return *ok_;
}

}  // namespace survival_kit
