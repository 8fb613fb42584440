#include "ads/ad_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/settings_keys.h"

engine::Ref<AdManager> AdManager::_Instance;

namespace {
const engine::ProcessReset kForgetController("AdManager", [] { AdManager::_Instance.reset(); });
}  // namespace

namespace {

adsdk::MediationSdk& Sdk() {
  return adsdk::MediationSdk::Instance();
}

// Fixed targeting sent with every rewarded-video request.
constexpr double kRewardedLatitude = 37.7833;
constexpr double kRewardedLongitude = 122.4167;
constexpr const char* kRewardedCustomerId = "customer101";

constexpr int kRewardStartedOrPaid = 1;
constexpr int kRewardFailedToPlay = 2;

// Puts the first configured identifier in the active array's first place. Without one there is
// nothing valid to use, so the placeholder goes and the operations report the empty array.
void TakeFirst(const std::vector<std::string>& configured, std::vector<std::string>& active,
               const char* configured_name) {
  if (configured.empty()) {
    engine::log::Error(std::string("AdManager: ") + configured_name + " holds no AdUnit");
    if (!active.empty()) active.erase(active.begin());
    return;
  }
  if (active.empty())
    active.push_back(configured.front());
  else
    active.front() = configured.front();
}

}  // namespace

AdManager* AdManager::Require(std::string_view operation) {
  AdManager* live = Get();
  if (!live)
    engine::log::Error("No AdManager in the running game: " + std::string(operation) + " ignored");
  return live;
}

// ---- Lifecycle ---------------------------------------------------------------------------

void AdManager::OnCreate() {
  MakeSingleton();
}

void AdManager::MakeSingleton() {
  if (AdManager* live = _Instance.get(); live && live != this) {
    engine().Destroy(gameObject());
    return;
  }
  _Instance = engine::Ref<AdManager>(this);
  engine().KeepAcrossLoads(gameObject());
}

void AdManager::OnEnable() {
  if (!IsTheController()) return;
  adsdk::MediationSdk& sdk = Sdk();
  subscriptions_.clear();
  subscriptions_.push_back(sdk.OnAdLoadedEvent.Subscribe(
      [this](const std::string& unit, float height) { OnAdLoadedEvent(unit, height); }));
  subscriptions_.push_back(sdk.OnAdFailedEvent.Subscribe(
      [this](const std::string& unit, const std::string& error) { OnAdFailedEvent(unit, error); }));
  subscriptions_.push_back(sdk.OnInterstitialLoadedEvent.Subscribe(
      [this](const std::string& unit) { OnInterstitialLoadedEvent(unit); }));
  subscriptions_.push_back(sdk.OnInterstitialFailedEvent.Subscribe(
      [this](const std::string& unit, const std::string& error) {
        OnInterstitialFailedEvent(unit, error);
      }));
  subscriptions_.push_back(sdk.OnRewardedVideoShownEvent.Subscribe(
      [this](const std::string& unit) { RewardedVideoCompleted(unit); }));
  subscriptions_.push_back(sdk.OnRewardedVideoReceivedRewardEvent.Subscribe(
      [this](const std::string& unit, const std::string& label, float amount) {
        OnRewardedVideoReceivedRewardEvent(unit, label, amount);
      }));
  subscriptions_.push_back(sdk.OnRewardedVideoFailedEvent.Subscribe(
      [this](const std::string& unit, const std::string& error) {
        OnRewardedVideoFailedEvent(unit, error);
      }));
  subscriptions_.push_back(sdk.OnRewardedVideoFailedToPlayEvent.Subscribe(
      [this](const std::string& unit, const std::string& error) {
        OnRewardedVideoFailedToPlayEvent(unit, error);
      }));
  subscriptions_.push_back(sdk.OnRewardedVideoClosedEvent.Subscribe(
      [this](const std::string& unit) { OnRewardedVideoClosedEvent(unit); }));
  subscriptions_.push_back(
      sdk.OnConsentDialogLoadedEvent.Subscribe([this] { OnConsentDialogLoaded(); }));
  subscriptions_.push_back(sdk.OnConsentDialogFailedEvent.Subscribe([this](const std::string&) {
    // Asked again a little later (another full-screen ad may have been in the way).
    consent_asked_ = false;
    consent_retry_at_ = engine().time().unscaledTime + 1.0;
  }));
}

void AdManager::OnDisable() {
  subscriptions_.clear();
}

void AdManager::OnStart() {
  if (!IsTheController()) return;
  TakeFirst(_bannerAdUnitsAndroid, _bannerAdUnits, "_bannerAdUnitsAndroid");
  TakeFirst(_interstitialAdUnitsAndroid, _interstitialAdUnits, "_interstitialAdUnitsAndroid");
  TakeFirst(_rewardedVideoAdUnitsAndroid, _rewardedVideoAdUnits, "_rewardedVideoAdUnitsAndroid");

  adsdk::MediationSdk& sdk = Sdk();
  sdk.Configure(sdkFill);
  if (!_bannerAdUnits.empty()) {
    sdk.Initialize(_bannerAdUnits.front());
  } else {
    // The SDK serves every kind once started; start it with what there is.
    const std::vector<std::string>* fallback =
        !_interstitialAdUnits.empty() ? &_interstitialAdUnits : &_rewardedVideoAdUnits;
    if (!fallback->empty()) {
      engine::log::Error("AdManager: no banner AdUnit; the SDK starts with AdUnit: " +
                         fallback->front());
      sdk.Initialize(fallback->front());
    } else {
      engine::log::Error("AdManager: no AdUnit at all; the SDK is not started");
    }
  }
  sdk.LoadBannerPlugins(_bannerAdUnits);
  sdk.LoadInterstitialPlugins(_interstitialAdUnits);
  sdk.LoadRewardedVideoPlugins(_rewardedVideoAdUnits);

  position = static_cast<adsdk::BannerPosition>(static_cast<int>(adBannerPosition));
  size = static_cast<adsdk::MaxBannerSize>(static_cast<int>(adBannerSize));

  if (AutoLoadBannerOnStart) Invoke([this] { RequestBanner(); }, 3.f);
  Invoke([this] { RequestInterstitial(); }, 0.5f);
  Invoke([this] { RequestRewarded(); }, 0.5f);
}

void AdManager::OnUpdate() {
  if (IsTheController()) FollowConsent();
  if (!ShowIntestetial) return;
  // Real seconds: the break ends while the game is paused as well.
  timecounter += engine().time().unscaledDeltaTime;
  if (timecounter >= IntestetailAdbreakDelay) {
    ShowIntestetial = false;
    timecounter = 0;
    ShowIntestetialafterdelay();
  }
}

// ---- Banners -----------------------------------------------------------------------------

void AdManager::RequestBanner() {
  if (_bannerAdUnits.empty()) {
    engine::log::Info("No banner AdUnits available");
    return;
  }
  if (Held(kHeldBanner)) return;
  for (const auto& unit : _bannerAdUnits) {
    engine::log::Info("requesting banner with AdUnit: " + unit);
    Sdk().RequestBanner(unit, position, size, "", "");
  }
}

void AdManager::ShowBanner() {
  if (_bannerAdUnits.empty()) {
    engine::log::Info("No banner AdUnits available");
  } else {
    for (const auto& unit : _bannerAdUnits) {
      engine::log::Info("showing banner with AdUnit: " + unit);
      Sdk().ShowBanner(unit, true);
    }
  }
  RequestBanner();
}

void AdManager::HideBanner() {
  if (_bannerAdUnits.empty()) {
    engine::log::Info("No banner AdUnits available");
    return;
  }
  for (const auto& unit : _bannerAdUnits) {
    engine::log::Info("hiding banner with AdUnit: " + unit);
    Sdk().ShowBanner(unit, false);
  }
}

void AdManager::DestroyBanner() {
  if (_bannerAdUnits.empty()) {
    engine::log::Info("No banner AdUnits available");
    return;
  }
  for (const auto& unit : _bannerAdUnits) {
    engine::log::Info("destroying banner with AdUnit: " + unit);
    Sdk().DestroyBanner(unit);
  }
}

// ---- Interstitials -----------------------------------------------------------------------

void AdManager::RequestInterstitial() {
  if (_interstitialAdUnits.empty()) {
    engine::log::Info("No Interstitial AdUnits available");
    return;
  }
  if (Held(kHeldInterstitial)) return;
  for (const auto& unit : _interstitialAdUnits) {
    engine::log::Info("requesting interstitial with AdUnit: " + unit);
    Sdk().RequestInterstitial(unit, "", "");
  }
}

void AdManager::ShowInterstitial() {
  if (_interstitialAdUnits.empty()) {
    engine::log::Info("No Interstitial AdUnits available");
    RequestInterstitial();
    return;
  }
  for (const auto& unit : _interstitialAdUnits) {
    engine::log::Info("showing interstitial with AdUnit: " + unit);
    if (intestetialloaded) {
      intestetialloaded = false;
      SetOverlayActive(true);
      ShowIntestetial = true;
    }
  }
}

void AdManager::ShowIntestetialafterdelay() {
  SetOverlayActive(false);
  for (const auto& unit : _interstitialAdUnits) Sdk().ShowInterstitial(unit);
  RequestInterstitial();
}

void AdManager::SetOverlayActive(bool on) {
  engine::GameObject* overlay = gameObject().child(1);
  if (!overlay) {
    engine::log::Error("AdManager: the ad-break overlay (child 1 of " + gameObject().name() +
                       ") is missing");
    return;
  }
  overlay->SetActive(on);
}

// ---- Rewarded videos ---------------------------------------------------------------------

void AdManager::RequestRewarded() {
  if (_rewardedVideoAdUnits.empty()) return;
  if (Held(kHeldRewarded)) return;
  for (const auto& unit : _rewardedVideoAdUnits) {
    engine::log::Info("requesting rewarded video with AdUnit: " + unit);
    Sdk().RequestRewardedVideo(unit, {}, rewardedKeywords, "", kRewardedLatitude,
                               kRewardedLongitude, kRewardedCustomerId);
  }
}

void AdManager::showRewardedVideo() {
  for (const auto& unit : _rewardedVideoAdUnits) {
    engine::log::Info("showing rewarded video with AdUnit: " + unit);
    Sdk().ShowRewardedVideo(unit, "");
  }
  RequestRewarded();
}

// ---- Consent -----------------------------------------------------------------------------

void AdManager::LoadConsent() {
  if (Sdk().IsGdprApplicable() == adsdk::GdprApplicable::True) Sdk().LoadConsentDialog();
}

void AdManager::ShowConsent() {
  if (Sdk().IsGdprApplicable() != adsdk::GdprApplicable::True) return;
  const adsdk::ConsentStatus status = Sdk().CurrentConsentStatus();
  if (status == adsdk::ConsentStatus::Unknown || status == adsdk::ConsentStatus::Denied)
    Sdk().ShowConsentDialog();
}

// ---- Consent first ------------------------------------------------------------------------

bool AdManager::RequestsWaitForConsent() const {
  const adsdk::MediationSdk& sdk = Sdk();
  // An SDK that was never started answers every request with a failure: nothing to wait for.
  if (!sdk.IsInitialized()) return false;
  // An answer on record (or a device that asks not to be tracked) leaves nothing to ask.
  if (sdk.CurrentConsentStatus() != adsdk::ConsentStatus::Unknown) return false;
  if (sdk.IsGdprApplicable() == adsdk::GdprApplicable::True) return true;
  // Until it has started the SDK cannot tell whether GDPR applies.
  return !sdk.IsReady();
}

bool AdManager::Held(unsigned kind) {
  if (!RequestsWaitForConsent()) return false;
  held_ |= kind;
  if (!told_held_) {
    told_held_ = true;
    engine::log::Info("AdManager: ad requests wait for the consent answer");
  }
  return true;
}

void AdManager::FollowConsent() {
  adsdk::MediationSdk& sdk = Sdk();
  if (RequestsWaitForConsent()) {
    if (sdk.IsGdprApplicable() == adsdk::GdprApplicable::True && !consent_asked_ &&
        sdk.fullScreen() == adsdk::FullScreenKind::None &&
        engine().time().unscaledTime >= consent_retry_at_) {
      consent_asked_ = true;
      LoadConsent();  // its loaded event shows it
    }
    return;
  }
  if (held_ == 0) return;
  const unsigned held = held_;
  held_ = 0;
  told_held_ = false;
  engine::log::Info("AdManager: consent answered; the waiting ad requests go out");
  if (held & kHeldBanner) RequestBanner();
  if (held & kHeldInterstitial) RequestInterstitial();
  if (held & kHeldRewarded) RequestRewarded();
}

void AdManager::OnConsentDialogLoaded() {
  // The first start asks only where the answer is still missing; a later LoadConsent (the
  // menu's) is the player's own way to the question.
  if (Sdk().CurrentConsentStatus() == adsdk::ConsentStatus::Unknown) ShowConsent();
}

// ---- Placement and pacing ------------------------------------------------------------------

void AdManager::LevelPlayed() {
  Sdk().NoteLevelPlayed();
}

void AdManager::MoveBanner(BannerPosition where) {
  position = static_cast<adsdk::BannerPosition>(static_cast<int>(where));
  for (const auto& unit : _bannerAdUnits) Sdk().SetBannerPosition(unit, position);
}

bool AdManager::RewardedVideoReady() const {
  for (const auto& unit : _rewardedVideoAdUnits)
    if (Sdk().HasRewardedVideo(unit)) return true;
  return false;
}

bool AdManager::BannerArea(engine::Rect* area) const {
  for (const auto& unit : _bannerAdUnits)
    if (Sdk().BannerArea(unit, area)) return true;
  return false;
}

void AdManager::GrantConsent() {
  Sdk().GrantConsent();
}
void AdManager::RevokeConsent() {
  Sdk().RevokeConsent();
}

// ---- SDK events --------------------------------------------------------------------------

void AdManager::OnAdLoadedEvent(const std::string& /*adUnitId*/, float /*height*/) {}

void AdManager::OnAdFailedEvent(const std::string& /*adUnitId*/, const std::string& /*error*/) {
  Invoke([this] { RequestBanner(); }, 0.5f);
}

void AdManager::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) {
  intestetialloaded = true;
}

void AdManager::OnInterstitialFailedEvent(const std::string& /*adUnitId*/,
                                          const std::string& /*error*/) {
  intestetialloaded = false;
  RequestInterstitial();
}

void AdManager::RewardedVideoCompleted(const std::string& /*adUnitId*/) {
  platform::settings::kReward.Set(engine().settings(), kRewardStartedOrPaid);
  RequestRewarded();
}

void AdManager::OnRewardedVideoReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                   const std::string& /*label*/, float /*amount*/) {
  platform::settings::kReward.Set(engine().settings(), kRewardStartedOrPaid);
  RequestRewarded();
}

void AdManager::OnRewardedVideoFailedEvent(const std::string& /*adUnitId*/,
                                           const std::string& /*error*/) {
  RequestRewarded();
}

void AdManager::OnRewardedVideoFailedToPlayEvent(const std::string& /*adUnitId*/,
                                                 const std::string& /*error*/) {
  platform::settings::kReward.Set(engine().settings(), kRewardFailedToPlay);
  RequestRewarded();
}

void AdManager::OnRewardedVideoClosedEvent(const std::string& /*adUnitId*/) {}
