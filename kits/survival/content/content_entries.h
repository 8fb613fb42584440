#pragma once
// Strict reading of the survival content files, entry by entry. The game reads the file's text
// and hands it over with the file's name; these readers only parse. A file that is not JSON, or
// whose top is not an object, is refused whole; an entry with a member of the wrong type, an
// unknown member, a missing required member or a bad value is refused alone, with one error
// line "Content FILE: MEMBER: REASON" (MEMBER is the entry's path, "Items[3].StackSize"), and
// the other entries load.
//
//   ContentSource src{"survival/items.json", text};
//   auto root = ParseContent(src);
//   if (!root) return;                       // the file was refused
//   for (EntryReader& e : EntryReader::Entries(src, *root, "Items")) {
//     e.Read("Name", def.Name, Required::Yes);
//     if (e.Finish()) keep(def);             // false: the entry was refused
//   }
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace survival_kit {

struct ContentSource {
  std::string file;  // the name in error lines ("survival/items.json")
  std::string text;
  bool missing = false;  // the file could not be read at all
};

// Logs "Content FILE: MEMBER: REASON" at error level.
void ContentError(const std::string& file, const std::string& member, const std::string& reason);

// The file's root object, or none (after its error line) when the file is missing, is not JSON
// or does not hold one object.
std::optional<nlohmann::json> ParseContent(const ContentSource& source);

enum class Required { No, Yes };

class EntryReader {
 public:
  EntryReader(const ContentSource& source, const nlohmann::json& json, std::string path);

  // The objects of an array member of `root`. A member that is not a list of objects is refused
  // (one line) and gives none; a member that is not an object refuses that element only.
  // A missing member gives none, with an error line when required.
  static std::vector<EntryReader> Entries(const ContentSource& source, const nlohmann::json& root,
                                          const std::string& member,
                                          Required required = Required::Yes);

  bool Has(const std::string& member) const { return json_->contains(member); }
  // Each Read leaves `out` as it is when the member is absent (an error when required).
  void Read(const std::string& member, bool& out, Required required = Required::No);
  void Read(const std::string& member, int& out, Required required = Required::No);
  void Read(const std::string& member, float& out, Required required = Required::No);
  void Read(const std::string& member, std::string& out, Required required = Required::No);
  void Read(const std::string& member, std::vector<std::string>& out,
            Required required = Required::No);
  void Read(const std::string& member, engine::Vec3& out, Required required = Required::No);
  void Read(const std::string& member, engine::Color& out, Required required = Required::No);
  // A whole number at least `min`.
  void ReadAtLeast(const std::string& member, int& out, int min, Required required = Required::No);
  // A whole number from `min` to `max`.
  void ReadBetween(const std::string& member, int& out, int min, int max,
                   Required required = Required::No);
  // One of `names`; the index goes to `out`.
  void ReadEnum(const std::string& member, int& out, const std::vector<std::string>& names,
                Required required = Required::No);
  // The raw member (marked as read), or null when absent.
  const nlohmann::json* Raw(const std::string& member);
  std::vector<EntryReader> Array(const std::string& member, Required required = Required::No);
  std::optional<EntryReader> Object(const std::string& member);
  void Ignore(const std::string& member) { read_.insert(member); }

  // Refuses the entry with one line (only the first fault of an entry is told).
  void Fail(const std::string& member, const std::string& reason);
  // Refuses members nobody read; true when the entry is still good.
  bool Finish();
  bool ok() const { return *ok_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return source_->file; }

 private:
  EntryReader(const ContentSource& source, const nlohmann::json& json, std::string path,
              std::shared_ptr<bool> ok);
  const nlohmann::json* Member(const std::string& member, Required required);
  std::string Join(const std::string& member) const;

  const ContentSource* source_;
  const nlohmann::json* json_;
  std::string path_;
  std::set<std::string> read_;
  // Shared with the entry's sub-objects: a fault anywhere in an entry refuses all of it.
  std::shared_ptr<bool> ok_;
};

}  // namespace survival_kit
