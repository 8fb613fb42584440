#include "session/save_load.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/notices.h"
#include "engine/process_state.h"
#include "platform/data_folder.h"
#include "platform/json_record.h"
#include "platform/sha256.h"

namespace {

constexpr const char* kRetryHook = "SaveLoad.retry";
constexpr int kReadAttempts = 3;

// A save that failed and waits for its next try.
bool g_pending = false;
double g_last_try = 0;
const engine::ProcessReset kForgetPending("SaveLoad", [] {
  g_pending = false;
  g_last_try = 0;
});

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

// What stands in the file's place when it is not a plain file.
const char* NotAFile(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::Folder:
      return "it is a folder, not a file";
    case platform::FileKind::Link:
      return "it is a link, which is not followed";
    case platform::FileKind::Other:
      return "it is not a plain file";
    case platform::FileKind::File:
    case platform::FileKind::Missing:
      break;
  }
  return nullptr;
}

// Writes the current record as it stands (its digest already set).
bool WriteRecord(const std::string& path) {
  return Folder().WriteAll(path, RecordText(*SaveData::Instance));
}

void RetryFromTheFrameLoop() {
  engine::Engine* eng = engine::Engine::Current();
  if (!eng) return;
  eng->AddFrameHook(kRetryHook, [] {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const double now = e->time().unscaledTime;
    if (now - g_last_try < SaveLoad::RetrySeconds) return;
    g_last_try = now;
    if (SaveLoad::RetryPendingSave()) e->RemoveFrameHook(kRetryHook);
  });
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
  if (WriteRecord(path)) {
    if (g_pending) engine::log::Info("Save file written again --> " + path);
    g_pending = false;
    return;
  }
  const std::string why = Folder().WhyFailed();
  engine::log::Error("Could not write the save file --> " + path +
                     (why.empty() ? std::string() : " (" + why + ")"));
  if (g_pending) return;  // the player already knows, and the next try is on its way
  g_pending = true;
  if (engine::Engine* eng = engine::Engine::Current()) {
    g_last_try = eng->time().unscaledTime;
    eng->notices().Post(NotSavedNotice);
  }
  RetryFromTheFrameLoop();
}

bool SaveLoad::SavePending() {
  return g_pending;
}

bool SaveLoad::RetryPendingSave() {
  if (!g_pending) return true;
  if (!SaveData::Instance) {
    g_pending = false;
    return true;
  }
  const std::string path = GetSavePath();
  if (!WriteRecord(path)) return false;  // told already; quiet until it lands
  g_pending = false;
  engine::log::Info("Save file written again --> " + path);
  return true;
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
  std::optional<std::uintmax_t> size;
  // A read that fails may only be the disk's moment: the file is tried again before it is
  // given up on.
  for (int attempt = 0; attempt < kReadAttempts && !size; ++attempt) size = folder.Size(path);
  for (int attempt = 0; attempt < kReadAttempts && size && !text && *size <= MaxSaveBytes;
       ++attempt)
    text = folder.ReadAll(path);
  if (const char* not_a_file = NotAFile(folder.Kind(path)))
    why = not_a_file;
  else if (!size)
    why = "its size cannot be read";
  else if (*size > MaxSaveBytes)
    why = "it is larger than " + std::to_string(MaxSaveBytes) + " bytes";
  else if (!text)
    why = "it cannot be read (" + folder.WhyFailed() + ")";
  else
    damaged = !ReadRecord(*text, read, has_hash, why);

  if (damaged) {
    // Nothing is thrown away unseen: the bytes (or whatever stands there) go beside the file
    // before it is rewritten.
    const std::string bad = path + BadSuffix;
    bool kept = text ? folder.WriteAll(bad, *text) : folder.Rename(path, bad);
    engine::log::Error("Save file is damaged (" + why + ")" +
                       (kept ? ", kept as " + bad : ", and could not be kept as " + bad));
    // Not a hand-edited file (that is the check's own business) but progress the game lost.
    if (engine::Engine* eng = engine::Engine::Current()) eng->notices().Post(DamagedNotice);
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
