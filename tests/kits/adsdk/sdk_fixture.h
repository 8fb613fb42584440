#pragma once
// An engine running an empty scene with an in-memory settings store, and a fresh SDK bound to
// it. `events` records every SDK event as "kind unit [detail]" in the order delivered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/process_state.h"
#include "engine/ui.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/sqlite_settings_store.h"

class SdkTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60;
  static inline const std::string kUnit = "0123456789abcdef0123456789abcdef";
  static inline const std::string kOther = "fedcba9876543210fedcba9876543210";

  SdkTest() {
    engine::ResetProcessState();
    eng.SetSettings(platform::SqliteSettingsStore::Open(":memory:", nullptr));
    eng.RegisterScene("Test", [](engine::Scene&) {});
    eng.StartScene("Test");
    Fill();
    Record();
  }
  ~SdkTest() override { engine::ResetProcessState(); }

  adsdk::MediationSdk& sdk() { return adsdk::MediationSdk::Instance(); }

  void Fill(float latency = 0.3f, float failure_rate = 0.f, uint32_t seed = 1) {
    adsdk::FillConfig fill;
    fill.loadLatencySeconds = latency;
    fill.failureRate = failure_rate;
    fill.seed = seed;
    // Pacing has tests of its own; elsewhere an interstitial fills as soon as it loads.
    fill.interstitialIntervalSeconds = 0;
    fill.interstitialAfterFirstLevel = false;
    sdk().Configure(fill);
  }
  // Initialises and prepares handlers for kUnit and kOther of every kind.
  void Ready() {
    sdk().Initialize(kUnit);
    const std::vector<std::string> units{kUnit, kOther};
    sdk().LoadBannerPlugins(units);
    sdk().LoadInterstitialPlugins(units);
    sdk().LoadRewardedVideoPlugins(units);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kDt))); }
  double Now() const { return eng.time().unscaledTime; }

  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  engine::UiButton* Button(const std::string& name) {
    engine::GameObject* o = eng.Find(name);
    return o ? o->GetComponent<engine::UiButton>() : nullptr;
  }
  void RequestRewarded(const std::string& unit) {
    sdk().RequestRewardedVideo(unit, {}, "a,b,c", "", 1, 2, "c");
  }

  engine::Engine eng;
  std::vector<std::string> events;
  std::vector<engine::Subscription> subs;

 private:
  void Record() {
    auto& s = sdk();
    auto one = [this](const char* kind) {
      return [this, kind](const std::string& unit) {
        events.push_back(std::string(kind) + " " + unit);
      };
    };
    auto two = [this](const char* kind) {
      return [this, kind](const std::string& unit, const std::string& detail) {
        events.push_back(std::string(kind) + " " + unit + " " + detail);
      };
    };
    subs.push_back(s.OnSdkInitializedEvent.Subscribe(one("initialised")));
    subs.push_back(s.OnAdLoadedEvent.Subscribe([this](const std::string& unit, float height) {
      events.push_back("banner-loaded " + unit + " " + std::to_string(static_cast<int>(height)));
    }));
    subs.push_back(s.OnAdFailedEvent.Subscribe(two("banner-failed")));
    subs.push_back(s.OnInterstitialLoadedEvent.Subscribe(one("interstitial-loaded")));
    subs.push_back(s.OnInterstitialFailedEvent.Subscribe(two("interstitial-failed")));
    subs.push_back(s.OnInterstitialShownEvent.Subscribe(one("interstitial-shown")));
    subs.push_back(s.OnInterstitialDismissedEvent.Subscribe(one("interstitial-dismissed")));
    subs.push_back(s.OnRewardedVideoLoadedEvent.Subscribe(one("rewarded-loaded")));
    subs.push_back(s.OnRewardedVideoFailedEvent.Subscribe(two("rewarded-failed")));
    subs.push_back(s.OnRewardedVideoShownEvent.Subscribe(one("rewarded-shown")));
    subs.push_back(s.OnRewardedVideoFailedToPlayEvent.Subscribe(two("rewarded-failed-to-play")));
    subs.push_back(s.OnRewardedVideoReceivedRewardEvent.Subscribe(
        [this](const std::string& unit, const std::string& label, float amount) {
          events.push_back("rewarded-reward " + unit + " " + label + " " +
                           std::to_string(static_cast<int>(amount)));
        }));
    subs.push_back(s.OnRewardedVideoClosedEvent.Subscribe(one("rewarded-closed")));
    subs.push_back(
        s.OnConsentDialogLoadedEvent.Subscribe([this] { events.push_back("consent-loaded"); }));
    subs.push_back(s.OnConsentDialogFailedEvent.Subscribe(
        [this](const std::string& error) { events.push_back("consent-failed " + error); }));
    subs.push_back(
        s.OnConsentDialogShownEvent.Subscribe([this] { events.push_back("consent-shown"); }));
    subs.push_back(s.OnConsentDialogDismissedEvent.Subscribe(
        [this] { events.push_back("consent-dismissed"); }));
    subs.push_back(s.OnConsentStatusChangedEvent.Subscribe(
        [this](adsdk::ConsentStatus before, adsdk::ConsentStatus after, bool can_collect) {
          events.push_back(std::string("consent-changed ") + adsdk::ToString(before) + " -> " +
                           adsdk::ToString(after) + (can_collect ? " collect" : " no-collect"));
        }));
  }
};
