#include "session/reward_types.h"

std::string_view ToString(RewardTypes type) {
  switch (type) {
    case RewardTypes::Coins:
      return "Coins";
    case RewardTypes::Other:
      return "Other";
  }
  return {};
}
