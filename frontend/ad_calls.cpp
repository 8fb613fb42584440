#include "frontend/ad_calls.h"

#include "ads/ad_manager.h"
#include "kits/adsdk/mediation_sdk.h"

namespace frontend {

void ShowInterstitial() {
  if (AdManager* ads = AdManager::Require("ShowInterstitial")) ads->ShowInterstitial();
}

void RevokeConsent() {
  if (AdManager* ads = AdManager::Require("RevokeConsent")) ads->RevokeConsent();
}

bool GdprApplies() {
  // The SDK is bound to the controller's engine; without a controller nobody started it.
  if (!AdManager::Get()) return false;
  return adsdk::MediationSdk::Instance().IsGdprApplicable() == adsdk::GdprApplicable::True;
}

}  // namespace frontend
