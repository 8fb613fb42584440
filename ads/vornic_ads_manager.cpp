#include "ads/vornic_ads_manager.h"

#include "ads/ad_manager.h"
#include "kits/adsdk/mediation_sdk.h"

void Vornic_AdsManager::ForceGDPR() {
  adsdk::MediationSdk::Instance().ForceGdprApplicable();
}

void Vornic_AdsManager::OnStart() {
  ForceGDPR();
  if (AdManager* ads = AdManager::Require("Vornic_AdsManager start-up requests")) {
    ads->RequestBanner();
    ads->RequestInterstitial();
    ads->RequestRewarded();
  }
}

void Vornic_AdsManager::RequestBanner() {
  if (AdManager* ads = AdManager::Require("RequestBanner")) ads->RequestBanner();
}

void Vornic_AdsManager::DestroyBanner() {
  if (AdManager* ads = AdManager::Require("DestroyBanner")) ads->DestroyBanner();
}

void Vornic_AdsManager::ShowBanner() {
  if (AdManager* ads = AdManager::Require("ShowBanner")) ads->ShowBanner();
}

void Vornic_AdsManager::HideBanner() {
  if (AdManager* ads = AdManager::Require("HideBanner")) ads->HideBanner();
}

void Vornic_AdsManager::RequestInterstitial() {
  if (AdManager* ads = AdManager::Require("RequestInterstitial")) ads->RequestInterstitial();
}

void Vornic_AdsManager::ShowInterstitial() {
  if (AdManager* ads = AdManager::Require("ShowInterstitial")) ads->ShowInterstitial();
}

void Vornic_AdsManager::RequestRewarded() {
  if (AdManager* ads = AdManager::Require("RequestRewarded")) ads->RequestRewarded();
}

void Vornic_AdsManager::ShowRewardedVideo() {
  if (AdManager* ads = AdManager::Require("ShowRewardedVideo")) ads->showRewardedVideo();
}

void Vornic_AdsManager::LoadConsent() {
  if (AdManager* ads = AdManager::Require("LoadConsent")) ads->LoadConsent();
}

void Vornic_AdsManager::RevokeConsent() {
  if (AdManager* ads = AdManager::Require("RevokeConsent")) ads->RevokeConsent();
}
