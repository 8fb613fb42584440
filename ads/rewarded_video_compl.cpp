#include "ads/rewarded_video_compl.h"

#include "ads/ad_manager.h"
#include "ads/coins.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/settings_keys.h"
#include "platform/settings_transaction.h"

void Rewarded_video_compl::OnCreate() {
  if (AdManager* ads = AdManager::Require("Rewarded_video_compl RequestRewarded"))
    ads->RequestRewarded();
}

void Rewarded_video_compl::OnEnable() {
  reward_ = adsdk::MediationSdk::Instance().OnRewardedVideoReceivedRewardEvent.Subscribe(
      [this](const std::string& unit, const std::string& label, float amount) {
        RewardedVideoCompleted(unit, label, amount);
      });
}

void Rewarded_video_compl::OnDisable() {
  reward_.Reset();
}

void Rewarded_video_compl::RewardedVideoCompleted(const std::string& /*adUnitId*/,
                                                  const std::string& /*label*/, float /*amount*/) {
  engine::log::Info("Rewarded video Completed");
  // The coins and the status the message reads land together, or neither does.
  platform::SettingsTransaction pay(engine().settings());
  AddCoins(pay, kCoinsPerReward);
  platform::settings::kReward.Set(pay, kRewardedStatus);
  pay.Apply();
  if (AdManager* ads = AdManager::Require("Rewarded_video_compl RequestRewarded"))
    ads->RequestRewarded();
}

void Rewarded_video_compl::show_Intersitail_ads() {
  if (AdManager* ads = AdManager::Require("ShowInterstitial")) ads->ShowInterstitial();
}
