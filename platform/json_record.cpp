#include "platform/json_record.h"

#include <cstdint>
#include <limits>

namespace platform {

std::string PrettyJson(const Json& value) {
  return value.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<Json> ParseJsonObject(std::string_view text, std::string* error) {
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    if (error) *error = std::string("not a JSON object but ") + parsed.type_name();
    return std::nullopt;
  }
  return parsed;
}

const Json* JsonMemberReader::Member(std::string_view name) const {
  auto it = object_.find(std::string(name));
  return it == object_.end() ? nullptr : &*it;
}

bool JsonMemberReader::Has(std::string_view name) const {
  return Member(name) != nullptr;
}

void JsonMemberReader::Fail(std::string_view name, std::string_view expected) {
  if (error_.empty())
    error_ = "member \"" + std::string(name) + "\" is not " + std::string(expected);
}

JsonMemberReader& JsonMemberReader::Read(std::string_view name, int& field) {
  const Json* m = Member(name);
  if (!m) return *this;
  if (m->is_number_integer() && !m->is_number_unsigned()) {
    auto v = m->get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      field = static_cast<int>(v);
      return *this;
    }
  } else if (m->is_number_unsigned()) {
    auto v = m->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      field = static_cast<int>(v);
      return *this;
    }
  }
  Fail(name, "an int");
  return *this;
}

JsonMemberReader& JsonMemberReader::Read(std::string_view name, bool& field) {
  const Json* m = Member(name);
  if (!m) return *this;
  if (m->is_boolean())
    field = m->get<bool>();
  else
    Fail(name, "true or false");
  return *this;
}

JsonMemberReader& JsonMemberReader::Read(std::string_view name, std::string& field) {
  const Json* m = Member(name);
  if (!m) return *this;
  if (m->is_string())
    field = m->get<std::string>();
  else
    Fail(name, "a string");
  return *this;
}

}  // namespace platform
