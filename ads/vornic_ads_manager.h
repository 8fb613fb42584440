#pragma once
// The scene-side face of the ad controller: at start it puts the SDK in GDPR mode and asks for
// all three kinds of ad; its operations, bound to buttons, forward to the controller.
#include "engine/component.h"

class Vornic_AdsManager : public engine::Component {
 public:
  static void ForceGDPR();

  void OnStart() override;

  void RequestBanner();
  void DestroyBanner();
  void ShowBanner();
  void HideBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestRewarded();
  void ShowRewardedVideo();
  void LoadConsent();
  void RevokeConsent();
};
