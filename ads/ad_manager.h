#pragma once
// The process-wide ad controller. It lives on a scene object that survives scene loads; the first
// controller created registers itself and any later copy removes its own object. It keeps one ad
// of each kind loaded by asking again after every show and every failure, and never shows an
// interstitial at once: an ad-break overlay (child 1 of its object) counts down first, in real
// time, so the break also ends while the game is paused.
//
// Other code reaches it through Require(), which logs and yields null when no controller exists:
//   if (auto* ads = AdManager::Require("ShowInterstitial")) ads->ShowInterstitial();
#include <string>
#include <string_view>
#include <vector>

#include "ads/banner_types.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/adsdk/sdk_types.h"

class AdManager : public engine::Component {
 public:
  static engine::Ref<AdManager> _Instance;
  // The live controller, or null.
  static AdManager* Get() { return _Instance.get(); }
  // The live controller, or null after an error line naming the ignored `operation`.
  static AdManager* Require(std::string_view operation);

  bool AutoLoadBannerOnStart = false;
  BannerPosition adBannerPosition = BannerPosition::TopCenter;
  BannerSize adBannerSize = BannerSize::Width336Height280;
  adsdk::BannerPosition position = adsdk::BannerPosition::TopCenter;
  adsdk::MaxBannerSize size = adsdk::MaxBannerSize::Width336Height280;

  std::vector<std::string> _bannerAdUnitsAndroid;
  std::vector<std::string> _interstitialAdUnitsAndroid;
  std::vector<std::string> _rewardedVideoAdUnitsAndroid;
  std::vector<std::string> _bannerAdUnitsIOS;
  std::vector<std::string> _interstitialAdUnitsIOS;
  std::vector<std::string> _rewardedVideoAdUnitsIOS;
  std::vector<std::string> _bannerAdUnits{" "};
  std::vector<std::string> _interstitialAdUnits{" "};
  std::vector<std::string> _rewardedVideoAdUnits{" "};

  float IntestetailAdbreakDelay = 0;
  bool intestetialloaded = false;
  bool ShowIntestetial = false;
  float timecounter = 0;

  // Configuration the game leaves to its content: the keywords sent with every rewarded-video
  // request and how the SDK's ad server answers.
  std::string rewardedKeywords;
  adsdk::FillConfig sdkFill;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestRewarded();
  void showRewardedVideo();
  void LoadConsent();
  void ShowConsent();
  void GrantConsent();
  void RevokeConsent();

  // Beyond the bound operations: the game reports a level played (the SDK's pacing lets
  // interstitials fill from then on), and moves the banners elsewhere for a while (play keeps
  // them clear of the touch controls) or back to `adBannerPosition`.
  void LevelPlayed();
  void MoveBanner(BannerPosition where);
  // A rewarded video is loaded and can be shown now.
  bool RewardedVideoReady() const;
  // Where the first banner sits now, as a fraction of the screen; false when none is shown.
  bool BannerArea(engine::Rect* area) const;
  // True while ad requests wait: the SDK does not know the user's region yet, or GDPR applies
  // and the user has not answered the consent question. Nothing is requested before the answer,
  // so no ad (and no personal data) goes out before the user was asked.
  bool RequestsWaitForConsent() const;

  // SDK event handlers.
  void OnAdLoadedEvent(const std::string& adUnitId, float height);
  void OnAdFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnInterstitialLoadedEvent(const std::string& adUnitId);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
  void RewardedVideoCompleted(const std::string& adUnitId);
  void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label,
                                          float amount);
  void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoClosedEvent(const std::string& adUnitId);

 private:
  void MakeSingleton();
  void ShowIntestetialafterdelay();
  void SetOverlayActive(bool on);
  // Asks the consent question once it is due, and sends the requests that waited for it.
  void FollowConsent();
  void OnConsentDialogLoaded();
  // A request that waits for consent; false when it may go now.
  bool Held(unsigned kind);

  static constexpr unsigned kHeldBanner = 1, kHeldInterstitial = 2, kHeldRewarded = 4;
  unsigned held_ = 0;
  bool consent_asked_ = false;
  bool told_held_ = false;
  double consent_retry_at_ = 0;  // real time
  // False for a later copy that is on its way out: it must not touch the SDK or the state.
  bool IsTheController() const { return _Instance.get() == this; }

  std::vector<engine::Subscription> subscriptions_;
};
