#pragma once
// JSON for plain records: members keep their insertion order, and one deterministic writer
// produces the text that is stored and hashed.
//
// The written form is exactly what nlohmann::ordered_json::dump(4) gives, plus one final "\n":
//   - members in insertion (declaration) order, one per line, each level indented 4 spaces;
//   - `"name": value` with one space after the colon, "," right after each value but the last;
//   - line ends are "\n" only; empty objects and arrays are written "{}" and "[]";
//   - strings are UTF-8 (non-ASCII is not escaped; invalid UTF-8 is replaced by U+FFFD);
//   - integers in decimal, booleans as true/false.
// For example, a record of Level 1 and Notified false reads
//   {\n    "Level": 1,\n    "Notified": false\n}\n
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

// The deterministic text of `value` described above.
std::string PrettyJson(const Json& value);

// Parses text that must hold exactly one JSON object. On failure returns nothing and sets
// `error` (when given) to a short reason.
std::optional<Json> ParseJsonObject(std::string_view text, std::string* error = nullptr);

// Reads members of a parsed object into the fields of a record: a member that is present
// overwrites its field, a missing one leaves the field as it was, members of other names are
// ignored. A member of the wrong type (or an integer that does not fit an int) leaves its field
// untouched and marks the reader failed; ok() and error() tell the first such member.
class JsonMemberReader {
 public:
  explicit JsonMemberReader(const Json& object) : object_(object) {}

  JsonMemberReader& Read(std::string_view name, int& field);
  JsonMemberReader& Read(std::string_view name, bool& field);
  JsonMemberReader& Read(std::string_view name, std::string& field);

  bool Has(std::string_view name) const;
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const Json* Member(std::string_view name) const;
  void Fail(std::string_view name, std::string_view expected);

  const Json& object_;
  std::string error_;
};

}  // namespace platform
