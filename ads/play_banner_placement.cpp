#include "ads/play_banner_placement.h"

#include "ads/ad_manager.h"

void PlayBannerPlacement::OnEnable() {
  if (AdManager* ads = AdManager::Get()) ads->MoveBanner(playPosition);
}

void PlayBannerPlacement::OnDisable() {
  if (AdManager* ads = AdManager::Get()) ads->MoveBanner(ads->adBannerPosition);
}
