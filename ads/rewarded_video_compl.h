#pragma once
// Pays 100 coins for each rewarded video that earns its reward while this component is enabled,
// in one commit with the "reward" status the ad controller stores for the same event, so the
// message never announces coins that a crash took away.
#include <string>

#include "engine/component.h"
#include "engine/event.h"

class Rewarded_video_compl : public engine::Component {
 public:
  static constexpr int kCoinsPerReward = 100;
  static constexpr int kRewardedStatus = 1;  // "reward": started or rewarded

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Handler of the SDK's reward event; the label and amount the SDK reports are ignored.
  void RewardedVideoCompleted(const std::string& adUnitId, const std::string& label, float amount);
  void show_Intersitail_ads();

 private:
  engine::Subscription reward_;
};
