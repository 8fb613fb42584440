// The shipped ads.json and the refusal of bad configuration.
#include <gtest/gtest.h>

#include <sstream>

#include "ads/ad_config.h"
#include "engine/log.h"
#include "kits/adsdk/ad_unit_id.h"
#include "platform/sdl_asset_source.h"

namespace {

TEST(AdConfig, TheShippedFileIsCleanAndLoadsAdsWithinASecond) {
  engine::LogCapture log;
  const AdConfig c = LoadAdConfig(platform::SdlAssetSource::ForProcess());
  EXPECT_TRUE(log.lines().empty()) << log.Texts().front();
  for (const auto* units :
       {&c.bannerAdUnitsAndroid, &c.interstitialAdUnitsAndroid, &c.rewardedVideoAdUnitsAndroid,
        &c.bannerAdUnitsIOS, &c.interstitialAdUnitsIOS, &c.rewardedVideoAdUnitsIOS}) {
    ASSERT_EQ(units->size(), 1u);
    EXPECT_TRUE(adsdk::IsValidAdUnitId(units->front()));
  }
  EXPECT_EQ(c.bannerAdUnitsAndroid, c.interstitialAdUnitsAndroid);
  EXPECT_EQ(c.bannerAdUnitsIOS, c.interstitialAdUnitsIOS);
  // Three comma-separated words.
  std::stringstream words(c.rewardedKeywords);
  std::string word;
  int count = 0;
  while (std::getline(words, word, ',')) {
    EXPECT_FALSE(word.empty());
    ++count;
  }
  EXPECT_EQ(count, 3);
  // The video asked for 0.5 s after start is in well before a second has passed.
  EXPECT_LE(c.sdkFill.loadLatencySeconds, 0.5f);
  EXPECT_EQ(c.sdkFill.failureRate, 0.f);
  EXPECT_EQ(c.sdkFill.rewardedVideoSeconds, 15.f);
  EXPECT_EQ(c.sdkFill.interstitialCloseAfterSeconds, 5.f);
  // The first start asks before any ad; interstitials come no closer than 90 s, and only once a
  // level has been played; play keeps the banner at the top edge, clear of the thumbs.
  EXPECT_EQ(c.sdkFill.gdprApplies, adsdk::GdprApplicable::True);
  EXPECT_EQ(c.sdkFill.interstitialIntervalSeconds, 90.f);
  EXPECT_TRUE(c.sdkFill.interstitialAfterFirstLevel);
  EXPECT_EQ(c.playBannerPosition, BannerPosition::TopCenter);
}

TEST(AdConfig, EveryMemberIsReadWithItsType) {
  const AdConfig c = ParseAdConfig(R"({
    "_bannerAdUnitsAndroid": ["0123456789abcdef0123456789abcdef"],
    "_interstitialAdUnitsAndroid": ["0123456789abcdef0123456789abcdef"],
    "_rewardedVideoAdUnitsAndroid": ["fedcba9876543210fedcba9876543210"],
    "_bannerAdUnitsIOS": [],
    "IntestetailAdbreakDelay": 1.5,
    "AutoLoadBannerOnStart": true,
    "adBannerPosition": "BottomLeft",
    "adBannerSize": "ScreenWidthHeight90",
    "rewardedKeywords": "x,y,z",
    // comments are allowed
    "sdkFill": {"loadLatencySeconds": 2, "failureRate": 0.25, "seed": 4000000000,
                "rewardedVideoSeconds": 30, "interstitialCloseAfterSeconds": 3,
                "gdprApplies": "true", "doNotTrack": true, "publisherWhitelisted": true,
                "rewardLabel": "Gems", "rewardAmount": 5,
                "interstitialIntervalSeconds": 30, "interstitialAfterFirstLevel": false},
    "playBannerPosition": "TopRight"
  })");
  EXPECT_EQ(c.rewardedVideoAdUnitsAndroid.at(0), "fedcba9876543210fedcba9876543210");
  EXPECT_TRUE(c.bannerAdUnitsIOS.empty());
  EXPECT_EQ(c.IntestetailAdbreakDelay, 1.5f);
  EXPECT_TRUE(c.AutoLoadBannerOnStart);
  EXPECT_EQ(c.adBannerPosition, BannerPosition::BottomLeft);
  EXPECT_EQ(c.adBannerSize, BannerSize::ScreenWidthHeight90);
  EXPECT_EQ(c.rewardedKeywords, "x,y,z");
  EXPECT_EQ(c.sdkFill.loadLatencySeconds, 2.f);
  EXPECT_EQ(c.sdkFill.failureRate, 0.25f);
  EXPECT_EQ(c.sdkFill.seed, 4000000000u);
  EXPECT_EQ(c.sdkFill.rewardedVideoSeconds, 30.f);
  EXPECT_EQ(c.sdkFill.interstitialCloseAfterSeconds, 3.f);
  EXPECT_EQ(c.sdkFill.gdprApplies, adsdk::GdprApplicable::True);
  EXPECT_TRUE(c.sdkFill.doNotTrack);
  EXPECT_TRUE(c.sdkFill.publisherWhitelisted);
  EXPECT_EQ(c.sdkFill.rewardLabel, "Gems");
  EXPECT_EQ(c.sdkFill.rewardAmount, 5.f);
  EXPECT_EQ(c.sdkFill.interstitialIntervalSeconds, 30.f);
  EXPECT_FALSE(c.sdkFill.interstitialAfterFirstLevel);
  EXPECT_EQ(c.playBannerPosition, BannerPosition::TopRight);
}

TEST(AdConfig, AFaultyFileIsRefusedWithOneLineNamingTheMemberAndReason) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"{ nope", "Content ads.json: (file): is not valid JSON"},
      {"[1, 2]", "Content ads.json: (file): must hold one JSON object"},
      {R"({"IntestetialAdbreakDelay": 2})",
       "Content ads.json: IntestetialAdbreakDelay: unknown member"},
      {R"({"_bannerAdUnitsAndroid": ["0123456789ABCDEF0123456789ABCDEF"]})",
       "Content ads.json: _bannerAdUnitsAndroid[0]: '0123456789ABCDEF0123456789ABCDEF' is not 32 "
       "lowercase hexadecimal characters"},
      {R"({"_interstitialAdUnitsAndroid": []})",
       "Content ads.json: _interstitialAdUnitsAndroid: must hold at least one AdUnit"},
      {R"({"_rewardedVideoAdUnitsIOS": "0123456789abcdef0123456789abcdef"})",
       "Content ads.json: _rewardedVideoAdUnitsIOS: must be an array of AdUnit identifiers"},
      {R"({"_bannerAdUnitsIOS": [7]})", "Content ads.json: _bannerAdUnitsIOS[0]: must be text"},
      {R"({"IntestetailAdbreakDelay": -1})",
       "Content ads.json: IntestetailAdbreakDelay: must be a number from 0 to 3600"},
      {R"({"AutoLoadBannerOnStart": 1})",
       "Content ads.json: AutoLoadBannerOnStart: must be true or false"},
      {R"({"adBannerPosition": "Middle"})",
       "Content ads.json: adBannerPosition: must be one of TopLeft, TopCenter, TopRight, Centered, "
       "BottomLeft, BottomCenter, BottomRight"},
      {R"({"rewardedKeywords": 3})", "Content ads.json: rewardedKeywords: must be text"},
      {R"({"sdkFill": {"failureRate": 2}})",
       "Content ads.json: sdkFill.failureRate: must be a number from 0 to 1"},
      {R"({"sdkFill": {"seed": -3}})",
       "Content ads.json: sdkFill.seed: must be a whole number from 0 to 4294967295"},
      {R"({"sdkFill": {"gdprApplies": "maybe"}})",
       "Content ads.json: sdkFill.gdprApplies: must be one of unknown, false, true"},
      {R"({"sdkFill": {"latency": 1}})", "Content ads.json: sdkFill.latency: unknown member"},
      {R"({"sdkFill": 3})", "Content ads.json: sdkFill: must be an object"},
      {R"({"sdkFill": {"interstitialIntervalSeconds": -5}})",
       "Content ads.json: sdkFill.interstitialIntervalSeconds: must be a number from 0 to 86400"},
      {R"({"playBannerPosition": "Up"})",
       "Content ads.json: playBannerPosition: must be one of TopLeft, TopCenter, TopRight, "
       "Centered, BottomLeft, BottomCenter, BottomRight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    ParseAdConfig(c.text);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, c.line);
  }
  // The good members of a refused file are not used either.
  engine::LogCapture log;
  const AdConfig refused = ParseAdConfig(R"({
    "_bannerAdUnitsAndroid": ["0123456789abcdef0123456789abcdef"],
    "AutoLoadBannerOnStart": true,
    "sdkFill": {"failureRate": 2}})");
  EXPECT_TRUE(refused.bannerAdUnitsAndroid.empty());
  EXPECT_FALSE(refused.AutoLoadBannerOnStart);
  EXPECT_EQ(refused.sdkFill.failureRate, 0.f);
}

TEST(AdConfig, AMissingFileIsReportedAndGivesTheDefaults) {
  engine::LogCapture log;
  const AdConfig c =
      LoadAdConfig(platform::SdlAssetSource::ForProcess("/nonexistent-emberwild-content"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Content ads.json: (file): cannot be read"));
  EXPECT_TRUE(c.rewardedVideoAdUnitsAndroid.empty());
  EXPECT_EQ(c.IntestetailAdbreakDelay, 0.f);
}

}  // namespace
