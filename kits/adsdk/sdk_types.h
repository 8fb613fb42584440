#pragma once
// Values exchanged with the mediation SDK.
#include <cstdint>
#include <map>
#include <string>

namespace adsdk {

// Where a banner sits on the screen.
enum class BannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  BottomLeft = 4,
  BottomCenter = 5,
  BottomRight = 6,
};

// The largest banner the app accepts in that place.
enum class MaxBannerSize {
  Width300Height50 = 0,
  Width300Height250 = 1,
  Width320Height50 = 2,
  Width336Height280 = 3,
  Width468Height60 = 4,
  Width728Height90 = 5,
  Width970Height90 = 6,
  Width970Height250 = 7,
  ScreenWidthHeight50 = 8,
  ScreenWidthHeight90 = 9,
  ScreenWidthHeight250 = 10,
  ScreenWidthHeight280 = 11,
};

enum class GdprApplicable { Unknown = 0, False = 1, True = 2 };

enum class ConsentStatus {
  Unknown = 0,
  Denied = 1,
  DoNotTrack = 2,
  PotentialWhitelist = 3,
  Consented = 4,
};

const char* ToString(GdprApplicable value);
const char* ToString(ConsentStatus value);

// Settings for one ad network, passed with a rewarded-video request.
struct MediationSetting {
  std::string network;
  std::map<std::string, std::string> values;
};

// How the local ad server answers. Latency is real time, so ads arrive while the game is paused.
struct FillConfig {
  float loadLatencySeconds = 0.3f;
  float failureRate = 0.f;  // 0 .. 1: share of loads that fail
  uint32_t seed = 1;
  float rewardedVideoSeconds = 15.f;
  float interstitialCloseAfterSeconds = 5.f;
  // What the SDK learns about the user's region once it has initialised.
  GdprApplicable gdprApplies = GdprApplicable::Unknown;
  // The device asks not to be tracked: consent reads as do-not-track whatever was recorded.
  bool doNotTrack = false;
  // A whitelisted publisher may record consent itself; otherwise its grant stays "potential".
  bool publisherWhitelisted = false;
  std::string rewardLabel = "Coins";
  float rewardAmount = 100.f;
  // Pacing, as a mediation server applies it: an interstitial fills at most once per this many
  // real seconds, counted from the last one shown, and (when `interstitialAfterFirstLevel` is
  // set) not before the app has reported a level played in this process. A load asked for
  // sooner stays under way until it may fill.
  float interstitialIntervalSeconds = 90.f;
  bool interstitialAfterFirstLevel = true;
};

// One request as it left for the ad server. Without consent (or where the user asked not to be
// tracked) the SDK strips keywords, location and customer identifier: the request is
// contextual only.
struct ServerRequest {
  std::string kind;  // "banner", "interstitial", "rewarded"
  std::string adUnit;
  bool personalised = false;
};

}  // namespace adsdk
