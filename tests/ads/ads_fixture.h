#pragma once
// An engine with an in-memory settings store, a fresh SDK, and a test scene "A" that carries the
// ad controller (plus whatever a test adds). Identifiers differ per kind so log lines tell the
// kinds apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "ads/ad_scene_objects.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "engine/ui.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/settings_keys.h"
#include "platform/sqlite_settings_store.h"

class AdsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60;
  static inline const std::string kBanner = "b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0";
  static inline const std::string kInter = "1111111111111111aaaaaaaaaaaaaaaa";
  static inline const std::string kReward = "22222222222222220000000000000000";

  AdsTest() {
    engine::ResetProcessState();
    eng.SetSettings(platform::SqliteSettingsStore::Open(":memory:", nullptr));
    config.bannerAdUnitsAndroid = {kBanner};
    config.interstitialAdUnitsAndroid = {kInter};
    config.rewardedVideoAdUnitsAndroid = {kReward};
    config.IntestetailAdbreakDelay = 2;
    config.rewardedKeywords = "a,b,c";
    config.sdkFill.loadLatencySeconds = 0.1f;
    // The SDK's pacing and the consent question have tests of their own; here interstitials
    // fill as they load and the user answered long ago.
    config.sdkFill.interstitialIntervalSeconds = 0;
    config.sdkFill.interstitialAfterFirstLevel = false;
    eng.settings().SetInt(platform::settings::kAdsConsent.key(),
                          static_cast<int>(adsdk::ConsentStatus::Consented));
  }
  ~AdsTest() override { engine::ResetProcessState(); }

  using Extra = std::function<void(engine::Scene&)>;
  // Registers `name` with a controller and `extra`, and starts it when it is the first scene.
  void AddScene(const std::string& name, Extra extra = {}, bool controller = true) {
    eng.RegisterScene(name, [this, extra, controller](engine::Scene& s) {
      if (controller) AddAdController(s, config);
      if (extra) extra(s);
    });
    if (!eng.HasActiveScene()) eng.StartScene(name);
  }
  void Start(Extra extra = {}) { AddScene("A", std::move(extra)); }

  AdManager& ads() { return *AdManager::Get(); }
  adsdk::MediationSdk& sdk() { return adsdk::MediationSdk::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kDt))); }

  int Logged(const std::string& text) const { return log.Count(text); }
  int Calls(const std::string& prefix) const {
    const auto& calls = adsdk::MediationSdk::Instance().callLog();
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  engine::GameObject* Overlay() { return eng.FindIncludingInactive("AdBreakOverlay"); }
  bool Click(const std::string& name) {
    engine::GameObject* o = eng.Find(name);
    auto* b = o ? o->GetComponent<engine::UiButton>() : nullptr;
    return b && b->Click();
  }
  int Setting(const std::string& key) { return eng.settings().GetInt(key, 0); }
  // Lines in the order written that contain `fragment`.
  std::vector<std::string> LinesWith(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
      if (l.text.find(fragment) != std::string::npos) out.push_back(l.text);
    return out;
  }

  engine::LogCapture log;
  engine::Engine eng;
  AdConfig config;
};
