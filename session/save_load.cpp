#include "session/save_load.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/json_record.h"
#include "platform/sha256.h"

namespace {

platform::DataFolder& Folder() {
  return engine::Engine::Get().dataFolder();
}

// The writer's form of a record: members in declaration order.
std::string RecordText(const SaveData& record) {
  platform::Json j;
  j["Level"] = record.Level;
  j["Coins"] = record.Coins;
  j["Notified"] = record.Notified;
  j["hashOfSaveData"] = record.hashOfSaveData;
  return platform::PrettyJson(j);
}

// Fills `record` from the file's text. False (with the reason) when the text is not one JSON
// object or a known member has the wrong type. `has_hash` tells whether the digest member was
// there: a file without it never passes the check.
bool ReadRecord(std::string_view text, SaveData& record, bool& has_hash, std::string& why) {
  std::optional<platform::Json> object = platform::ParseJsonObject(text, &why);
  if (!object) return false;
  platform::JsonMemberReader reader(*object);
  reader.Read("Level", record.Level)
      .Read("Coins", record.Coins)
      .Read("Notified", record.Notified)
      .Read("hashOfSaveData", record.hashOfSaveData);
  has_hash = reader.Has("hashOfSaveData");
  why = reader.error();
  return reader.ok();
}

}  // namespace

std::string SaveLoad::GetSavePath() {
  platform::DataFolder& folder = Folder();
  return folder.Join(folder.root(), FileName);
}

SaveData SaveLoad::SaveObjectCreator() {
  if (!SaveData::Instance) return SaveData();
  const SaveData& current = *SaveData::Instance;
  return SaveData(current.Level, current.Coins, current.Notified);
}

std::string SaveLoad::SaveObjectJSON() {
  return RecordText(SaveObjectCreator());
}

std::string SaveLoad::HashGenerator(std::string_view saveContent) {
  return platform::Sha256Hex(saveContent);
}

void SaveLoad::SaveProgress() {
  if (!SaveData::Instance) {
    engine::log::Error("No progress record to save");
    return;
  }
  SaveData::Instance->hashOfSaveData = HashGenerator(SaveObjectJSON());
  const std::string path = GetSavePath();
  if (!Folder().WriteAll(path, RecordText(*SaveData::Instance)))
    engine::log::Error("Could not write the save file --> " + path);
}

void SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  platform::DataFolder& folder = Folder();
  if (folder.Exists(path) && !folder.Delete(path))
    engine::log::Error("Could not delete the save file --> " + path);
}

void SaveLoad::LoadProgress() {
  if (!SaveData::Instance) SaveData::Instance = std::make_shared<SaveData>();
  platform::DataFolder& folder = Folder();
  const std::string path = GetSavePath();

  if (!folder.Exists(path)) {
    engine::log::Info("New Game Creation Successful --> " + path);
    SaveProgress();
    return;
  }

  // Read into a copy so a damaged file leaves nothing half-applied behind.
  SaveData read = *SaveData::Instance;
  bool has_hash = false;
  bool damaged = true;
  std::string why;
  std::optional<std::string> text;
  std::optional<std::uintmax_t> size = folder.Size(path);
  if (!size)
    why = "its size cannot be read";
  else if (*size > MaxSaveBytes)
    why = "it is larger than " + std::to_string(MaxSaveBytes) + " bytes";
  else if (!(text = folder.ReadAll(path)))
    why = "it cannot be read";
  else
    damaged = !ReadRecord(*text, read, has_hash, why);

  if (damaged) {
    // Nothing is thrown away unseen: the bytes go beside the file before it is rewritten.
    const std::string bad = path + BadSuffix;
    bool kept = text ? folder.WriteAll(bad, *text) : folder.Rename(path, bad);
    engine::log::Error("Save file is damaged (" + why + ")" +
                       (kept ? ", kept as " + bad : ", and could not be kept as " + bad));
  } else {
    *SaveData::Instance = read;
  }

  bool valid = !damaged && has_hash && HashGenerator(SaveObjectJSON()) == read.hashOfSaveData;
  if (!valid) {
    SaveData::Instance = std::make_shared<SaveData>();
    DeleteProgress();
    SaveProgress();
    engine::log::Warning("Save file modification detected, Resetting your progress !");
  }
  engine::log::Info("Game Load Successful --> " + path);
}
