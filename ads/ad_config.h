#pragma once
// The advertising configuration, read from the content folder's "ads.json":
//
//   {
//     "_bannerAdUnitsAndroid": ["<32 lowercase hex>"], ... the six ad-unit arrays ...
//     "IntestetailAdbreakDelay": 2.0,
//     "AutoLoadBannerOnStart": false,
//     "adBannerPosition": "TopCenter",        (a BannerPosition name)
//     "adBannerSize": "Width336Height280",    (a BannerSize name)
//     "playBannerPosition": "TopCenter",      (where banners go while a level is played, clear
//                                              of the touch controls at the bottom)
//     "rewardedKeywords": "wild,survival,coins",
//     "sdkFill": { "loadLatencySeconds": 0.3, "failureRate": 0, "seed": 1, ...,
//                  "interstitialIntervalSeconds": 90,   (the SDK's pacing, real seconds)
//                  "interstitialAfterFirstLevel": true } (no interstitial before a level is played)
//   }
//
// Every member may be left out and keeps its default. A file with a fault (not JSON, an unknown
// member, a wrong type, a bad identifier or value) is refused as a whole: one error line
// "Content ads.json: MEMBER: REASON" and the defaults, which hold no ad units, so the game runs
// without ads rather than with half a configuration.
#include <string>
#include <vector>

#include "ads/banner_types.h"
#include "kits/adsdk/sdk_types.h"

namespace platform {
class AssetSource;
}

struct AdConfig {
  std::vector<std::string> bannerAdUnitsAndroid;
  std::vector<std::string> interstitialAdUnitsAndroid;
  std::vector<std::string> rewardedVideoAdUnitsAndroid;
  std::vector<std::string> bannerAdUnitsIOS;
  std::vector<std::string> interstitialAdUnitsIOS;
  std::vector<std::string> rewardedVideoAdUnitsIOS;
  float IntestetailAdbreakDelay = 0;
  bool AutoLoadBannerOnStart = false;
  BannerPosition adBannerPosition = BannerPosition::TopCenter;
  BannerSize adBannerSize = BannerSize::Width336Height280;
  BannerPosition playBannerPosition = BannerPosition::TopCenter;
  std::string rewardedKeywords;
  adsdk::FillConfig sdkFill;
};

inline constexpr const char* kAdConfigFile = "ads.json";

// Reads kAdConfigFile from the content assets.
AdConfig LoadAdConfig(const platform::AssetSource& assets);
// The same from JSON text; `file_name` names it in error lines.
AdConfig ParseAdConfig(const std::string& text, const std::string& file_name = kAdConfigFile);
