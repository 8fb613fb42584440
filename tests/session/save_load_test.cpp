#include "session/save_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/notices.h"
#include "platform/json_record.h"
#include "platform/sha256.h"
#include "session/initialize_game.h"
#include "tests/session/session_fixture.h"

namespace {

using ew_test::ReadFile;
using ew_test::WriteFile;
namespace fs = std::filesystem;

const std::string kReset = "[warning] Save file modification detected, Resetting your progress !";
const std::string kDamaged = std::string("[warning] ") + SaveLoad::DamagedNotice;

class SaveLoadTest : public SessionTest {
 protected:
  std::string SavePath() const { return dir_ / "SavedGame.json"; }
  std::string BadPath() const { return dir_ / "SavedGame.json.bad"; }
  std::string Loaded() const { return "[info] Game Load Successful --> " + SavePath(); }

  // A valid file holding these values, as the game writes it.
  std::string SaveValid(int level, int coins = 0, bool notified = false) {
    SaveData::Instance = std::make_shared<SaveData>(level, coins, notified);
    SaveLoad::SaveProgress();
    Restart();
    return ReadFile(SavePath());
  }

  // Starts a new process on the files as they are.
  void Start() {
    Restart();
    InitializeGame();
  }

  // The file passes the check an outside tool would make: the digest is SHA-256 of the file's
  // own text with the digest value emptied.
  void ExpectValidFile(int level, int coins = 0, bool notified = false) {
    const std::string text = ReadFile(SavePath());
    auto object = platform::ParseJsonObject(text);
    ASSERT_TRUE(object) << text;
    EXPECT_EQ((*object)["Level"], level);
    EXPECT_EQ((*object)["Coins"], coins);
    EXPECT_EQ((*object)["Notified"], notified);
    const std::string hash = (*object)["hashOfSaveData"];
    EXPECT_TRUE(std::regex_match(hash, std::regex("[0-9a-f]{64}"))) << hash;
    std::string emptied = std::regex_replace(text, std::regex("\"[0-9a-f]{64}\""), "\"\"");
    EXPECT_EQ(platform::Sha256Hex(emptied), hash);
  }
};

TEST_F(SaveLoadTest, FirstRunCreatesTheFileAndTheNextRunLoadsIt) {
  InitializeGame();
  EXPECT_EQ(Lines(),
            std::vector<std::string>{"[info] New Game Creation Successful --> " + SavePath()});
  EXPECT_TRUE(GameManager::Instance().Initialized);
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  ExpectValidFile(1);
  EXPECT_EQ(ReadFile(SavePath()),
            "{\n"
            "    \"Level\": 1,\n"
            "    \"Coins\": 0,\n"
            "    \"Notified\": false,\n"
            "    \"hashOfSaveData\": \"" +
                SaveData::Instance->hashOfSaveData +
                "\"\n"
                "}\n");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"SavedGame.json"});

  // Later scenes of the same process do not read the file again.
  log_.Clear();
  SaveData::Instance->Level = 3;
  InitializeGame();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(SaveData::Instance->Level, 3);

  Start();
  EXPECT_EQ(Lines(), std::vector<std::string>{Loaded()});
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

TEST_F(SaveLoadTest, SavedValuesComeBack) {
  const std::string before = SaveValid(4, 250, true);
  ExpectValidFile(4, 250, true);
  Start();
  EXPECT_EQ(Lines(), std::vector<std::string>{Loaded()});
  EXPECT_EQ(SaveData::Instance->Level, 4);
  EXPECT_EQ(SaveData::Instance->Coins, 250);
  EXPECT_TRUE(SaveData::Instance->Notified);
  EXPECT_EQ(ReadFile(SavePath()), before);  // a good file is not rewritten by loading
}

TEST_F(SaveLoadTest, LayoutChangesStillLoad) {
  const std::string text = SaveValid(3, 10);
  auto object = platform::ParseJsonObject(text);
  ASSERT_TRUE(object);
  platform::Json reversed;
  for (const char* key : {"hashOfSaveData", "Notified", "Coins", "Level"})
    reversed[key] = (*object)[key];
  platform::Json extra = *object;
  extra["Unknown"] = {1, 2};
  const std::vector<std::string> variants = {
      object->dump(),                                             // one line
      reversed.dump(2),                                           // reordered, other indent
      std::regex_replace(text, std::regex("\n"), "\r\n"),         // Windows line ends
      "\t" + std::regex_replace(text, std::regex(": "), " :\t"),  // odd spacing
      extra.dump(4),                                              // a member it does not know
  };
  for (const auto& variant : variants) {
    WriteFile(SavePath(), variant);
    Start();
    EXPECT_EQ(Lines(), std::vector<std::string>{Loaded()}) << variant;
    EXPECT_EQ(SaveData::Instance->Level, 3);
    EXPECT_EQ(SaveData::Instance->Coins, 10);
  }
}

TEST_F(SaveLoadTest, EditedValuesResetTheProgress) {
  const std::string text = SaveValid(3);
  auto object = *platform::ParseJsonObject(text);
  auto edit = [&](auto change) {
    platform::Json j = object;
    change(j);
    return platform::PrettyJson(j);
  };
  const std::vector<std::string> tampered = {
      std::regex_replace(text, std::regex("\"Level\": 3"), "\"Level\": 9"),  // raised by hand
      edit([](platform::Json& j) { j["Coins"] = 1000; }),
      edit([](platform::Json& j) { j["Notified"] = true; }),
      edit([](platform::Json& j) { j.erase("hashOfSaveData"); }),
      edit([](platform::Json& j) { j["hashOfSaveData"] = ""; }),
      edit([](platform::Json& j) { j["hashOfSaveData"] = std::string(64, '0'); }),
      edit([](platform::Json& j) {  // upper-case digits are not the digest's text
        std::string h = j["hashOfSaveData"];
        for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        j["hashOfSaveData"] = h;
      }),
  };
  for (const auto& variant : tampered) {
    WriteFile(SavePath(), variant);
    Start();
    EXPECT_EQ(Lines(), (std::vector<std::string>{kReset, Loaded()})) << variant;
    EXPECT_EQ(SaveData::Instance->Level, 1);
    ExpectValidFile(1);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"SavedGame.json"});
  }
  // The rewritten file is good: the next start loads it quietly.
  Start();
  EXPECT_EQ(Lines(), std::vector<std::string>{Loaded()});
}

TEST_F(SaveLoadTest, AFileWithoutDigestNeverPassesEvenOverAHashedRecord) {
  const std::string text = SaveValid(3);
  auto object = *platform::ParseJsonObject(text);
  object.erase("hashOfSaveData");
  WriteFile(SavePath(), platform::PrettyJson(object));
  // A caller that left the previous, valid record in place instead of a fresh one.
  SaveData::Instance = std::make_shared<SaveData>(3, 0, false);
  SaveData::Instance->hashOfSaveData = SaveLoad::HashGenerator(SaveLoad::SaveObjectJSON());
  SaveLoad::LoadProgress();
  EXPECT_EQ(Lines(), (std::vector<std::string>{kReset, Loaded()}));
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

TEST_F(SaveLoadTest, DamagedFilesResetAndAreKeptAside) {
  const std::string good = SaveValid(3);
  const std::vector<std::string> damaged = {
      "",
      good.substr(0, good.size() / 2),  // torn
      "[1, 2, 3]",
      "\"SavedGame\"",
      "null",
      std::regex_replace(good, std::regex("\"Level\": 3"), "\"Level\": \"3\""),
      std::regex_replace(good, std::regex("\"Level\": 3"), "\"Level\": 3.0"),
      std::regex_replace(good, std::regex("false"), "0"),
      std::regex_replace(good, std::regex("\"[0-9a-f]{64}\""), "null"),
      std::string("{\"Level\": \"\xff\"}"),
      std::string("\0\0\0", 3),
  };
  for (const auto& bytes : damaged) {
    WriteFile(SavePath(), bytes);
    Start();
    ASSERT_EQ(Lines().size(), 4u) << bytes;
    EXPECT_EQ(Lines()[0].rfind("[error] Save file is damaged (", 0), 0u) << Lines()[0];
    EXPECT_NE(Lines()[0].find("kept as " + BadPath()), std::string::npos) << Lines()[0];
    EXPECT_EQ(Lines()[1], kDamaged);  // the player is told, on screen too
    EXPECT_EQ(eng_.notices().Current(), SaveLoad::DamagedNotice);
    EXPECT_EQ(Lines()[2], kReset);
    EXPECT_EQ(Lines()[3], Loaded());
    EXPECT_EQ(SaveData::Instance->Level, 1);
    ExpectValidFile(1);
    EXPECT_EQ(ReadFile(BadPath()), bytes);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"SavedGame.json", "SavedGame.json.bad"}));
  }
}

TEST_F(SaveLoadTest, OversizedFileIsNotReadButMovedAside) {
  // A valid record padded with whitespace: only its size is wrong.
  const std::string good = SaveValid(3);
  const std::string at_limit = good + std::string(SaveLoad::MaxSaveBytes - good.size(), ' ');
  WriteFile(SavePath(), at_limit);
  Start();
  EXPECT_EQ(Lines(), std::vector<std::string>{Loaded()});
  EXPECT_EQ(SaveData::Instance->Level, 3);

  WriteFile(SavePath(), at_limit + " ");
  Start();
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_NE(Lines()[0].find("larger than 1048576 bytes"), std::string::npos) << Lines()[0];
  EXPECT_EQ(Lines()[2], kReset);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  ExpectValidFile(1);
  EXPECT_EQ(ReadFile(BadPath()), at_limit + " ");
}

TEST_F(SaveLoadTest, UnreadableFileIsMovedAside) {
  // Something that exists under the name but is no file.
  fs::create_directory(SavePath());
  WriteFile(SavePath() + "/inside", "x");
  Start();
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_NE(Lines()[0].find("(it is a folder, not a file), kept as " + BadPath()),
            std::string::npos)
      << Lines()[0];
  EXPECT_EQ(Lines()[2], kReset);
  ExpectValidFile(1);
  EXPECT_EQ(ReadFile(BadPath() + "/inside"), "x");
}

TEST_F(SaveLoadTest, ResetFromTheMenuWritesTheDefaults) {
  SaveValid(5);
  Start();
  // The main menu's reset: drop the record, delete, install the defaults, load.
  SaveData::Instance.reset();
  SaveLoad::DeleteProgress();
  EXPECT_FALSE(fs::exists(SavePath()));
  SaveData::Instance = std::make_shared<SaveData>();
  log_.Clear();
  SaveLoad::LoadProgress();
  EXPECT_EQ(Lines(),
            std::vector<std::string>{"[info] New Game Creation Successful --> " + SavePath()});
  ExpectValidFile(1);

  SaveLoad::DeleteProgress();
  SaveLoad::DeleteProgress();  // no file: nothing happens
  EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(SaveLoadTest, HashedTextIsTheRecordWithAnEmptyDigest) {
  SaveData::Instance = std::make_shared<SaveData>(7, 3, true);
  SaveData::Instance->hashOfSaveData = "stale";
  SaveData copy = SaveLoad::SaveObjectCreator();
  EXPECT_EQ(copy.Level, 7);
  EXPECT_EQ(copy.Coins, 3);
  EXPECT_TRUE(copy.Notified);
  EXPECT_EQ(copy.hashOfSaveData, "");
  const std::string hashed = SaveLoad::SaveObjectJSON();
  EXPECT_EQ(hashed,
            "{\n    \"Level\": 7,\n    \"Coins\": 3,\n    \"Notified\": true,\n"
            "    \"hashOfSaveData\": \"\"\n}\n");
  EXPECT_EQ(SaveLoad::HashGenerator(hashed), platform::Sha256Hex(hashed));
  SaveLoad::SaveProgress();
  EXPECT_EQ(SaveData::Instance->hashOfSaveData, platform::Sha256Hex(hashed));
}

TEST_F(SaveLoadTest, AFailedWriteIsToldOnceAndTriedAgainUntilItLands) {
  SaveValid(2);
  Start();
  eng_.RegisterScene("Empty", [](engine::Scene&) {});
  eng_.StartScene("Empty");
  log_.Clear();
  fs::remove_all(dir_.path());  // the data folder vanished under the game
  SaveData::Instance->Level = 3;
  SaveLoad::SaveProgress();
  SaveLoad::SaveProgress();  // a second failure is logged, not told again
  const std::string failed =
      "[error] Could not write the save file --> " + SavePath() + " (No such file or directory)";
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         failed, std::string("[warning] ") + SaveLoad::NotSavedNotice, failed}));
  EXPECT_EQ(eng_.notices().Current(), SaveLoad::NotSavedNotice);
  EXPECT_TRUE(SaveLoad::SavePending());
  EXPECT_EQ(SaveData::Instance->Level, 3);  // the game goes on with what was won

  for (int i = 0; i < 300; ++i) eng_.Step(1.f / 60);
  EXPECT_TRUE(SaveLoad::SavePending());
  log_.Clear();
  fs::create_directories(dir_.path());
  for (int i = 0; i < 150; ++i) eng_.Step(1.f / 60);
  EXPECT_FALSE(SaveLoad::SavePending());
  EXPECT_EQ(Lines(), std::vector<std::string>{"[info] Save file written again --> " + SavePath()});
  ExpectValidFile(3);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"SavedGame.json"});
}

}  // namespace
