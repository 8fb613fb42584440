#pragma once
// The player's progress record, held in memory and shared by every scene through Instance.
// Member order here is the member order of the save file.
#include <memory>
#include <string>

class SaveData {
 public:
  SaveData() = default;
  SaveData(int levels, int coins, bool notified)
      : Level(levels), Coins(coins), Notified(notified) {}

  int Level = 1;  // levels 1 .. Level can be played
  int Coins = 0;  // carried with the record; the coin balance lives in the settings store
  bool Notified = false;
  std::string hashOfSaveData;  // 64 lowercase hex digits once saved; empty before

  // The current record; empty until the first scene installs one. Defined with its process
  // reset in save_data.cpp, so the reset is linked wherever the record is used.
  static std::shared_ptr<SaveData> Instance;
  // Empties Instance; engine::ResetProcessState() does it with everything else of the process.
  static void ResetForTests();
};
