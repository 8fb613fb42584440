#pragma once
// The kind of one reward entry of a level.
#include <string_view>

enum class RewardTypes : int {
  Coins = 0,
  Other = 1,
};

// The enumerator's name ("Coins"); empty for a value outside the enumeration.
std::string_view ToString(RewardTypes type);
