#pragma once
// Reads a content file into plain records with strict checking. A file with an unknown member,
// a member of the wrong type or a reference that names nothing is refused: one error line
// "Content FILE: MEMBER: REASON" goes to the log and the caller keeps its defaults.
//
//   ContentFile file("levels.json");
//   if (!file.ok()) return defaults;
//   ContentObject root = file.root();
//   root.Read("WaitTime", splash.WaitTime);
//   root.Finish();  // refuses members nobody read
//   if (!file.ok()) return defaults;
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class ContentFile;

// The text of a content file (a name under the content folder), or nothing when it cannot be
// read. Loaders that parse on their own take their text from here.
std::optional<std::string> ReadContent(const std::string& name);

// One JSON object of a content file; `path` names it in error lines ("Levels[2].Objectives").
class ContentObject {
 public:
  ContentObject(ContentFile& file, const nlohmann::json* json, std::string path);

  bool Has(const std::string& member) const;
  // Each Read leaves `out` unchanged when the member is absent; a wrong type is an error.
  void Read(const std::string& member, bool& out);
  void Read(const std::string& member, int& out);
  void Read(const std::string& member, float& out);
  void Read(const std::string& member, std::string& out);
  void Read(const std::string& member, std::vector<std::string>& out);
  void Read(const std::string& member, std::vector<int>& out);
  void Read(const std::string& member, std::vector<float>& out);  // also vectors: [x, y, z]
  // A sound clip by name: one of platform/clips.h (the game synthesises its sounds, so no other
  // can play), or "" for none.
  void ReadClip(const std::string& member, std::string& out);
  // A list of them; each must be known, none may be "".
  void ReadClips(const std::string& member, std::vector<std::string>& out);
  // An enumeration given by name: `names[i]` is value i.
  void ReadEnum(const std::string& member, int& out, const std::vector<std::string>& names);
  // Sub-objects and arrays of them.
  std::optional<ContentObject> Object(const std::string& member);
  std::vector<ContentObject> Array(const std::string& member);
  // A member the caller accepts without reading it (comments, editor notes).
  void Ignore(const std::string& member) { read_.insert(member); }
  // Reports the members that no Read asked for; call once all reads are done.
  void Finish();
  // Reports a bad value or a reference to nothing.
  void Fail(const std::string& member, const std::string& reason);

  const std::string& path() const { return path_; }
  const nlohmann::json& json() const { return *json_; }

 private:
  const nlohmann::json* Member(const std::string& member);
  ContentFile& file_;
  const nlohmann::json* json_;
  std::string path_;
  std::set<std::string> read_;
};

class ContentFile {
 public:
  // `relative` is a path under the content folder ("levels/level1.json").
  explicit ContentFile(std::string relative);
  bool ok() const { return ok_; }
  const std::string& name() const { return name_; }
  ContentObject root();
  // Logs one error line for this file and marks it refused.
  void Error(const std::string& member, const std::string& reason);

 private:
  std::string name_;
  nlohmann::json json_;
  bool ok_ = true;
};

}  // namespace game
