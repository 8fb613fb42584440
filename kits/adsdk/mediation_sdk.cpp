#include "kits/adsdk/mediation_sdk.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "kits/adsdk/ad_unit_id.h"
#include "platform/settings_keys.h"

namespace adsdk {
namespace {

constexpr const char* kHookName = "adsdk";
// The name the full-screen views hold game time under.
constexpr const char* kTimeHolder = "adsdk.fullscreen";

std::unique_ptr<MediationSdk>& InstanceSlot() {
  static std::unique_ptr<MediationSdk> instance;
  return instance;
}

const engine::ProcessReset kForgetSdk("adsdk::MediationSdk", [] { InstanceSlot().reset(); });

float Sane(float value, float fallback, float lo, float hi) {
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, lo, hi);
}

std::string Seconds(double s) {
  const int whole = static_cast<int>(std::ceil(std::max(0.0, s) - 1e-6));
  return std::to_string(whole) + " s";
}

}  // namespace

const char* ToString(GdprApplicable value) {
  switch (value) {
    case GdprApplicable::Unknown:
      return "unknown";
    case GdprApplicable::False:
      return "false";
    case GdprApplicable::True:
      return "true";
  }
  return "unknown";
}

const char* ToString(ConsentStatus value) {
  switch (value) {
    case ConsentStatus::Unknown:
      return "unknown";
    case ConsentStatus::Denied:
      return "denied";
    case ConsentStatus::DoNotTrack:
      return "do-not-track";
    case ConsentStatus::PotentialWhitelist:
      return "potential whitelist";
    case ConsentStatus::Consented:
      return "consented";
  }
  return "unknown";
}

MediationSdk& MediationSdk::Instance() {
  engine::Engine* current = engine::Engine::Current();
  auto& slot = InstanceSlot();
  if (!slot || (current && !slot->BoundTo(current))) {
    slot.reset();  // the old instance lets go of its engine first
    slot.reset(new MediationSdk(current));
  }
  return *slot;
}

void MediationSdk::ResetForTests() {
  InstanceSlot().reset();
}

MediationSdk::MediationSdk(engine::Engine* engine) : engine_(engine), rng_(fill_.seed) {
  if (!engine_) return;
  // The engine owns the hook and with it this token; an expired token means the engine is gone.
  auto token = std::make_shared<int>(0);
  hook_alive_ = token;
  engine_->AddFrameHook(kHookName, [this, token] { Tick(); });
}

MediationSdk::~MediationSdk() {
  if (hook_alive_.expired()) return;  // the engine went first: nothing of it to touch
  if (full_.kind != FullScreenKind::None) {
    engine_->input().SetBlocked(false);
    engine_->ReleaseGameTime(kTimeHolder);
  }
  full_view_.Remove(*engine_);
  for (auto& [unit, banner] : banners_) banner.view.Remove(*engine_);
  engine_->RemoveFrameHook(kHookName);
}

bool MediationSdk::BoundTo(const engine::Engine* engine) const {
  return engine_ == engine && !hook_alive_.expired();
}

void MediationSdk::Configure(const FillConfig& fill) {
  fill_ = fill;
  fill_.loadLatencySeconds = Sane(fill.loadLatencySeconds, 0.3f, 0.f, 3600.f);
  fill_.failureRate = Sane(fill.failureRate, 0.f, 0.f, 1.f);
  fill_.rewardedVideoSeconds = Sane(fill.rewardedVideoSeconds, 15.f, 0.f, 3600.f);
  fill_.interstitialCloseAfterSeconds = Sane(fill.interstitialCloseAfterSeconds, 5.f, 0.f, 3600.f);
  fill_.interstitialIntervalSeconds = Sane(fill.interstitialIntervalSeconds, 90.f, 0.f, 86400.f);
  rng_.seed(fill_.seed);
  std::ostringstream line;
  line << "Configure latency=" << fill_.loadLatencySeconds << " failureRate=" << fill_.failureRate
       << " seed=" << fill_.seed;
  Record(line.str());
}

double MediationSdk::Now() const {
  return engine_ ? engine_->time().unscaledTime : 0.0;
}

void MediationSdk::Queue(double delay_seconds, std::function<void()> fire) {
  pending_.push_back({Now() + delay_seconds, next_seq_++, std::move(fire)});
}

void MediationSdk::Record(std::string line) {
  call_log_.push_back(std::move(line));
}

void MediationSdk::Tick() {
  const double now = Now();
  // Only what was queued before this pass: events that handlers cause now wait for the next.
  const uint64_t limit = next_seq_;
  std::vector<Pending> ready;
  auto keep = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return !(p.due <= now && p.seq < limit);
  });
  std::move(keep, pending_.end(), std::back_inserter(ready));
  pending_.erase(keep, pending_.end());
  std::stable_sort(ready.begin(), ready.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& p : ready) p.fire();
  UpdateFullScreen(now);
  FollowScreen();
}

void MediationSdk::FollowScreen() {
  if (!engine_ || hook_alive_.expired()) return;
  const engine::Screen& screen = engine_->screen();
  if (screen.width == screen_w_ && screen.height == screen_h_) return;
  const bool first = screen_w_ == 0;
  screen_w_ = screen.width;
  screen_h_ = screen.height;
  if (first) return;
  // A rotated device: banners and the full-screen state are laid out for the new shape at once.
  for (auto& [unit, banner] : banners_)
    if (banner.has_creative) {
      banner.view.SetVisible(banner.visible);
      banner.view.Place(*engine_, banner.position, banner.size, CreativeAt(banner.creative));
    }
  if (full_.kind != FullScreenKind::None) {
    BuildFullScreenView();
    RefreshFullScreenView(Now());
  }
}

// ---- Start-up --------------------------------------------------------------------------

void MediationSdk::Initialize(const std::string& ad_unit_id) {
  Record("Initialize " + ad_unit_id);
  if (initialized_) return;
  initialized_ = true;
  engine::log::Info("Ads SDK initialising with AdUnit: " + ad_unit_id);
  Queue(fill_.loadLatencySeconds, [this, ad_unit_id] {
    init_done_ = true;
    OnSdkInitializedEvent.Emit(ad_unit_id);
  });
}

void MediationSdk::LoadPlugins(AdKind kind, const std::vector<std::string>& ad_unit_ids) {
  for (const auto& unit : ad_unit_ids) {
    switch (kind) {
      case AdKind::Banner:
        banners_[unit].handler = true;
        break;
      case AdKind::Interstitial:
        interstitials_[unit].handler = true;
        break;
      case AdKind::Rewarded:
        rewarded_[unit].handler = true;
        break;
    }
  }
}

void MediationSdk::LoadBannerPlugins(const std::vector<std::string>& ad_unit_ids) {
  Record("LoadBannerPlugins " + std::to_string(ad_unit_ids.size()));
  LoadPlugins(AdKind::Banner, ad_unit_ids);
}

void MediationSdk::LoadInterstitialPlugins(const std::vector<std::string>& ad_unit_ids) {
  Record("LoadInterstitialPlugins " + std::to_string(ad_unit_ids.size()));
  LoadPlugins(AdKind::Interstitial, ad_unit_ids);
}

void MediationSdk::LoadRewardedVideoPlugins(const std::vector<std::string>& ad_unit_ids) {
  Record("LoadRewardedVideoPlugins " + std::to_string(ad_unit_ids.size()));
  LoadPlugins(AdKind::Rewarded, ad_unit_ids);
}

// ---- Loading -----------------------------------------------------------------------------

MediationSdk::Slot* MediationSdk::FindSlot(AdKind kind, const std::string& ad_unit_id) {
  return const_cast<Slot*>(std::as_const(*this).FindSlot(kind, ad_unit_id));
}

const MediationSdk::Slot* MediationSdk::FindSlot(AdKind kind, const std::string& ad_unit_id) const {
  switch (kind) {
    case AdKind::Banner: {
      auto it = banners_.find(ad_unit_id);
      return it == banners_.end() ? nullptr : &it->second;
    }
    case AdKind::Interstitial: {
      auto it = interstitials_.find(ad_unit_id);
      return it == interstitials_.end() ? nullptr : &it->second;
    }
    case AdKind::Rewarded: {
      auto it = rewarded_.find(ad_unit_id);
      return it == rewarded_.end() ? nullptr : &it->second;
    }
  }
  return nullptr;
}

std::string MediationSdk::Rejection(const std::string& ad_unit_id, const Slot* slot) const {
  if (!IsValidAdUnitId(ad_unit_id)) return "invalid ad unit id";
  if (!initialized_) return "SDK not initialised";
  if (!slot || !slot->handler) return "no handler for ad unit; load its plugins first";
  return "";
}

bool MediationSdk::DrawFailure() {
  // 24 random bits as a fraction in [0, 1): the same on every standard library.
  const double draw = static_cast<double>(rng_() >> 8) / 16777216.0;
  return draw < fill_.failureRate;
}

void MediationSdk::StartLoad(AdKind kind, const std::string& ad_unit_id) {
  Slot* slot = FindSlot(kind, ad_unit_id);
  const std::string rejection = Rejection(ad_unit_id, slot);
  if (!rejection.empty()) {
    // Answered like any load, after the server's latency, so a caller that retries at once
    // does not spin every frame.
    Queue(fill_.loadLatencySeconds, [this, kind, ad_unit_id, rejection] {
      switch (kind) {
        case AdKind::Banner:
          OnAdFailedEvent.Emit(ad_unit_id, rejection);
          break;
        case AdKind::Interstitial:
          OnInterstitialFailedEvent.Emit(ad_unit_id, rejection);
          break;
        case AdKind::Rewarded:
          OnRewardedVideoFailedEvent.Emit(ad_unit_id, rejection);
          break;
      }
    });
    return;
  }
  if (slot->state == LoadState::Loading) return;  // one load per ad unit at a time
  if (slot->state == LoadState::Ready && kind != AdKind::Banner) {
    // Already loaded and unused: tell the caller again.
    Queue(0, [this, kind, ad_unit_id] {
      const Slot* s = FindSlot(kind, ad_unit_id);
      if (!s || s->state != LoadState::Ready) return;
      if (kind == AdKind::Interstitial) OnInterstitialLoadedEvent.Emit(ad_unit_id);
      if (kind == AdKind::Rewarded) OnRewardedVideoLoadedEvent.Emit(ad_unit_id);
    });
    return;
  }
  slot->state = LoadState::Loading;
  const uint64_t ticket = slot->ticket = ++next_ticket_;
  const bool failed = DrawFailure();
  // The latest few hundred are enough for any check; a long session does not grow it.
  if (server_requests_.size() >= 256) server_requests_.erase(server_requests_.begin());
  server_requests_.push_back({kind == AdKind::Banner         ? "banner"
                              : kind == AdKind::Interstitial ? "interstitial"
                                                             : "rewarded",
                              ad_unit_id, CanCollectPersonalInfo()});
  if (kind == AdKind::Interstitial) {
    ScheduleInterstitialFill(ad_unit_id, ticket, failed);
    return;
  }
  Queue(fill_.loadLatencySeconds,
        [this, kind, ad_unit_id, ticket, failed] { FinishLoad(kind, ad_unit_id, ticket, failed); });
}

double MediationSdk::InterstitialFillsFrom() const {
  if (fill_.interstitialAfterFirstLevel && !level_played_)
    return std::numeric_limits<double>::infinity();
  return interstitial_shown_ ? interstitial_shown_at_ + fill_.interstitialIntervalSeconds : 0.0;
}

void MediationSdk::ScheduleInterstitialFill(const std::string& ad_unit_id, uint64_t ticket,
                                            bool failed) {
  const double from = InterstitialFillsFrom();
  if (std::isinf(from)) {
    held_interstitials_.push_back({ad_unit_id, ticket, failed});
    return;
  }
  // A failed load is told after the plain latency: only a fill waits for its slot.
  const double due =
      failed ? Now() + fill_.loadLatencySeconds : std::max(Now() + fill_.loadLatencySeconds, from);
  Queue(due - Now(), [this, ad_unit_id, ticket, failed] {
    if (!failed && Now() < InterstitialFillsFrom()) {
      // Another interstitial was shown meanwhile: this one waits for the next slot.
      ScheduleInterstitialFill(ad_unit_id, ticket, failed);
      return;
    }
    FinishLoad(AdKind::Interstitial, ad_unit_id, ticket, failed);
  });
}

void MediationSdk::NoteLevelPlayed() {
  Record("NoteLevelPlayed");
  if (level_played_) return;
  level_played_ = true;
  std::vector<Held> held;
  held.swap(held_interstitials_);
  for (const Held& h : held) ScheduleInterstitialFill(h.ad_unit, h.ticket, h.failed);
}

void MediationSdk::FinishLoad(AdKind kind, const std::string& ad_unit_id, uint64_t ticket,
                              bool failed) {
  Slot* slot = FindSlot(kind, ad_unit_id);
  if (!slot || slot->ticket != ticket || slot->state != LoadState::Loading) return;
  const std::string no_fill = "no fill";
  switch (kind) {
    case AdKind::Banner: {
      auto& banner = static_cast<BannerSlot&>(*slot);
      banner.state = banner.has_creative && failed ? LoadState::Ready : LoadState::Empty;
      if (failed) {
        OnAdFailedEvent.Emit(ad_unit_id, no_fill);
        return;
      }
      banner.state = LoadState::Ready;
      banner.has_creative = true;
      banner.creative = creatives_served_++;
      if (engine_) {
        banner.view.SetVisible(banner.visible);
        banner.view.Place(*engine_, banner.position, banner.size, CreativeAt(banner.creative));
      }
      const float height = engine_ ? BannerSizePixels(banner.size, engine_->screen()).height : 0;
      OnAdLoadedEvent.Emit(ad_unit_id, height);
      return;
    }
    case AdKind::Interstitial:
      slot->state = failed ? LoadState::Empty : LoadState::Ready;
      if (failed)
        OnInterstitialFailedEvent.Emit(ad_unit_id, no_fill);
      else
        OnInterstitialLoadedEvent.Emit(ad_unit_id);
      return;
    case AdKind::Rewarded:
      slot->state = failed ? LoadState::Empty : LoadState::Ready;
      if (failed)
        OnRewardedVideoFailedEvent.Emit(ad_unit_id, no_fill);
      else
        OnRewardedVideoLoadedEvent.Emit(ad_unit_id);
      return;
  }
}

// ---- Banners -----------------------------------------------------------------------------

void MediationSdk::RequestBanner(const std::string& ad_unit_id, BannerPosition position,
                                 MaxBannerSize max_size, const std::string& keywords,
                                 const std::string& user_data_keywords) {
  Record("RequestBanner " + ad_unit_id + " " + std::to_string(static_cast<int>(position)) + " " +
         std::to_string(static_cast<int>(max_size)) + " [" + keywords + "] [" + user_data_keywords +
         "]");
  auto it = banners_.find(ad_unit_id);
  if (it != banners_.end() && it->second.state != LoadState::Loading) {
    it->second.position = position;
    it->second.size = max_size;
  }
  StartLoad(AdKind::Banner, ad_unit_id);
}

void MediationSdk::ShowBanner(const std::string& ad_unit_id, bool visible) {
  Record("ShowBanner " + ad_unit_id + (visible ? " true" : " false"));
  auto it = banners_.find(ad_unit_id);
  if (it == banners_.end() || !it->second.handler) return;
  it->second.visible = visible;
  it->second.view.SetVisible(visible);
}

void MediationSdk::SetBannerPosition(const std::string& ad_unit_id, BannerPosition position) {
  Record("SetBannerPosition " + ad_unit_id + " " + std::to_string(static_cast<int>(position)));
  auto it = banners_.find(ad_unit_id);
  if (it == banners_.end() || !it->second.handler) return;
  BannerSlot& banner = it->second;
  if (banner.position == position) return;
  banner.position = position;
  if (banner.has_creative && engine_ && !hook_alive_.expired()) {
    banner.view.SetVisible(banner.visible);
    banner.view.Place(*engine_, banner.position, banner.size, CreativeAt(banner.creative));
  }
}

bool MediationSdk::BannerArea(const std::string& ad_unit_id, engine::Rect* area) const {
  auto it = banners_.find(ad_unit_id);
  if (it == banners_.end() || !it->second.has_creative || !it->second.view.visible() || !engine_ ||
      hook_alive_.expired())
    return false;
  const BannerSlot& banner = it->second;
  *area = BannerRect(banner.position, BannerSizePixels(banner.size, engine_->screen()),
                     engine_->screen());
  return true;
}

void MediationSdk::DestroyBanner(const std::string& ad_unit_id) {
  Record("DestroyBanner " + ad_unit_id);
  auto it = banners_.find(ad_unit_id);
  if (it == banners_.end()) return;
  BannerSlot& banner = it->second;
  if (engine_ && !hook_alive_.expired()) banner.view.Remove(*engine_);
  banner.state = LoadState::Empty;
  banner.has_creative = false;
  banner.visible = true;
  banner.ticket = ++next_ticket_;  // a load under way is dropped
}

bool MediationSdk::IsBannerLoaded(const std::string& ad_unit_id) const {
  auto it = banners_.find(ad_unit_id);
  return it != banners_.end() && it->second.has_creative;
}

bool MediationSdk::IsBannerVisible(const std::string& ad_unit_id) const {
  auto it = banners_.find(ad_unit_id);
  return it != banners_.end() && it->second.has_creative && it->second.view.visible();
}

// ---- Interstitials -----------------------------------------------------------------------

void MediationSdk::RequestInterstitial(const std::string& ad_unit_id, const std::string& keywords,
                                       const std::string& user_data_keywords) {
  Record("RequestInterstitial " + ad_unit_id + " [" + keywords + "] [" + user_data_keywords + "]");
  StartLoad(AdKind::Interstitial, ad_unit_id);
}

void MediationSdk::ShowInterstitial(const std::string& ad_unit_id) {
  Record("ShowInterstitial " + ad_unit_id);
  Slot* slot = FindSlot(AdKind::Interstitial, ad_unit_id);
  std::string error;
  if (!slot || slot->state != LoadState::Ready)
    error = "no interstitial ready";
  else if (full_.kind != FullScreenKind::None)
    error = "another advertisement is on screen";
  else if (Now() < InterstitialFillsFrom())
    error = "frequency cap";  // one filled for another unit was just shown
  if (!error.empty()) {
    Queue(0, [this, ad_unit_id, error] { OnInterstitialFailedEvent.Emit(ad_unit_id, error); });
    return;
  }
  slot->state = LoadState::Empty;
  OpenFullScreen(FullScreenKind::Interstitial, ad_unit_id);
  Queue(0, [this, ad_unit_id] { OnInterstitialShownEvent.Emit(ad_unit_id); });
}

bool MediationSdk::IsInterstitialReady(const std::string& ad_unit_id) const {
  const Slot* slot = FindSlot(AdKind::Interstitial, ad_unit_id);
  return slot && slot->state == LoadState::Ready;
}

// ---- Rewarded videos ---------------------------------------------------------------------

void MediationSdk::RequestRewardedVideo(const std::string& ad_unit_id,
                                        const std::vector<MediationSetting>& mediation_settings,
                                        const std::string& keywords,
                                        const std::string& user_data_keywords, double latitude,
                                        double longitude, const std::string& customer_id) {
  std::ostringstream line;
  line << std::setprecision(9) << "RequestRewardedVideo " << ad_unit_id
       << " settings=" << mediation_settings.size() << " [" << keywords << "] ["
       << user_data_keywords << "] " << latitude << " " << longitude << " " << customer_id;
  Record(line.str());
  StartLoad(AdKind::Rewarded, ad_unit_id);
}

void MediationSdk::ShowRewardedVideo(const std::string& ad_unit_id,
                                     const std::string& custom_data) {
  Record("ShowRewardedVideo " + ad_unit_id + " [" + custom_data + "]");
  Slot* slot = FindSlot(AdKind::Rewarded, ad_unit_id);
  std::string error;
  if (!slot || slot->state != LoadState::Ready)
    error = "no video loaded";
  else if (full_.kind != FullScreenKind::None)
    error = "another advertisement is on screen";
  if (!error.empty()) {
    Queue(0,
          [this, ad_unit_id, error] { OnRewardedVideoFailedToPlayEvent.Emit(ad_unit_id, error); });
    return;
  }
  slot->state = LoadState::Empty;
  OpenFullScreen(FullScreenKind::RewardedVideo, ad_unit_id);
  Queue(0, [this, ad_unit_id] { OnRewardedVideoShownEvent.Emit(ad_unit_id); });
}

bool MediationSdk::HasRewardedVideo(const std::string& ad_unit_id) const {
  const Slot* slot = FindSlot(AdKind::Rewarded, ad_unit_id);
  return slot && slot->state == LoadState::Ready;
}

// ---- The full-screen state ---------------------------------------------------------------

bool MediationSdk::OpenFullScreen(FullScreenKind kind, const std::string& ad_unit_id) {
  if (kind == FullScreenKind::None) return false;
  full_ = {kind, ad_unit_id, Now(),
           kind == FullScreenKind::ConsentDialog ? 0 : creatives_served_++};
  if (kind == FullScreenKind::Interstitial) {
    interstitial_shown_ = true;
    interstitial_shown_at_ = full_.started_at;
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << "Ads SDK: interstitial shown at "
         << full_.started_at << " s with AdUnit: " << ad_unit_id;
    engine::log::Info(line.str());
  }
  if (!engine_ || hook_alive_.expired()) return true;
  BuildFullScreenView();
  engine_->input().SetBlocked(true);
  // The player cannot play under it: the game's clock and sound wait for it to close.
  engine_->HoldGameTime(kTimeHolder);
  RefreshFullScreenView(Now());
  return true;
}

void MediationSdk::BuildFullScreenView() {
  FullScreenView::Actions actions;
  switch (full_.kind) {
    case FullScreenKind::Interstitial:
    case FullScreenKind::RewardedVideo:
      actions.close = [this] { CloseFullScreen(); };
      break;
    case FullScreenKind::ConsentDialog:
      actions.accept = [this] { AnswerConsentDialog(true); };
      actions.decline = [this] { AnswerConsentDialog(false); };
      break;
    case FullScreenKind::None:
      return;
  }
  full_view_.Open(*engine_, full_.kind, CreativeAt(full_.creative), std::move(actions));
}

void MediationSdk::EndFullScreen() {
  full_ = {};
  full_view_.Close();
  if (engine_ && !hook_alive_.expired()) {
    engine_->input().SetBlocked(false);
    engine_->ReleaseGameTime(kTimeHolder);
  }
}

bool MediationSdk::CanCloseFullScreen() const {
  switch (full_.kind) {
    case FullScreenKind::Interstitial:
      return Now() - full_.started_at >= fill_.interstitialCloseAfterSeconds;
    case FullScreenKind::RewardedVideo:
      return true;
    case FullScreenKind::ConsentDialog:
    case FullScreenKind::None:
      return false;
  }
  return false;
}

bool MediationSdk::CloseFullScreen() {
  if (!CanCloseFullScreen()) return false;
  const FullScreenKind kind = full_.kind;
  const std::string unit = full_.ad_unit;
  Record("CloseFullScreen " + unit);
  EndFullScreen();
  if (kind == FullScreenKind::Interstitial)
    Queue(0, [this, unit] { OnInterstitialDismissedEvent.Emit(unit); });
  else
    Queue(0, [this, unit] { OnRewardedVideoClosedEvent.Emit(unit); });  // early: no reward
  return true;
}

void MediationSdk::RefreshFullScreenView(double now) {
  const double elapsed = now - full_.started_at;
  switch (full_.kind) {
    case FullScreenKind::None:
    case FullScreenKind::ConsentDialog:
      return;
    case FullScreenKind::Interstitial: {
      const double left = fill_.interstitialCloseAfterSeconds - elapsed;
      const bool closable = left <= 0;
      full_view_.SetCloseInteractable(closable);
      full_view_.SetCountdown(closable ? "" : "Close in " + Seconds(left));
      return;
    }
    case FullScreenKind::RewardedVideo: {
      const double length = fill_.rewardedVideoSeconds;
      full_view_.SetCloseInteractable(true);
      full_view_.SetCountdown("Reward in " + Seconds(length - elapsed));
      full_view_.SetProgress(length > 0 ? static_cast<float>(elapsed / length) : 1.f);
      return;
    }
  }
}

void MediationSdk::UpdateFullScreen(double now) {
  if (full_.kind == FullScreenKind::RewardedVideo &&
      now - full_.started_at >= fill_.rewardedVideoSeconds) {
    // The video has played to its end: it pays, then closes itself.
    const std::string unit = full_.ad_unit;
    EndFullScreen();
    OnRewardedVideoReceivedRewardEvent.Emit(unit, fill_.rewardLabel, fill_.rewardAmount);
    OnRewardedVideoClosedEvent.Emit(unit);
    return;
  }
  RefreshFullScreenView(now);
}

// ---- Privacy -----------------------------------------------------------------------------

GdprApplicable MediationSdk::IsGdprApplicable() const {
  if (gdpr_forced_) return GdprApplicable::True;
  if (engine_ && !hook_alive_.expired() &&
      platform::settings::kAdsGdprForced.Get(engine_->settings()))
    return GdprApplicable::True;
  if (!init_done_) return GdprApplicable::Unknown;
  return fill_.gdprApplies;
}

void MediationSdk::ForceGdprApplicable() {
  Record("ForceGdprApplicable");
  gdpr_forced_ = true;
  if (engine_ && !hook_alive_.expired())
    platform::settings::kAdsGdprForced.Set(engine_->settings(), true);
}

ConsentStatus MediationSdk::StoredConsent() const {
  if (!engine_ || hook_alive_.expired()) return ConsentStatus::Unknown;
  // A damaged value reads as the key's default, unknown.
  static_assert(platform::settings::kAdsConsent.info().max ==
                static_cast<int>(ConsentStatus::Consented));
  return static_cast<ConsentStatus>(platform::settings::kAdsConsent.Get(engine_->settings()));
}

ConsentStatus MediationSdk::CurrentConsentStatus() const {
  if (fill_.doNotTrack) return ConsentStatus::DoNotTrack;
  return StoredConsent();
}

bool MediationSdk::CanCollectPersonalInfo() const {
  const ConsentStatus status = CurrentConsentStatus();
  if (status == ConsentStatus::DoNotTrack) return false;
  if (IsGdprApplicable() == GdprApplicable::False) return true;
  return status == ConsentStatus::Consented;
}

void MediationSdk::RecordConsent(ConsentStatus status) {
  const ConsentStatus before = CurrentConsentStatus();
  if (engine_ && !hook_alive_.expired())
    platform::settings::kAdsConsent.Set(engine_->settings(), static_cast<int>(status));
  const ConsentStatus after = CurrentConsentStatus();
  if (before == after) return;
  const bool can_collect = CanCollectPersonalInfo();
  Queue(0, [this, before, after, can_collect] {
    OnConsentStatusChangedEvent.Emit(before, after, can_collect);
  });
}

void MediationSdk::GrantConsent() {
  Record("GrantConsent");
  // Only a whitelisted publisher may record consent on the user's behalf.
  RecordConsent(fill_.publisherWhitelisted ? ConsentStatus::Consented
                                           : ConsentStatus::PotentialWhitelist);
}

void MediationSdk::RevokeConsent() {
  Record("RevokeConsent");
  RecordConsent(ConsentStatus::Denied);
}

void MediationSdk::LoadConsentDialog() {
  Record("LoadConsentDialog");
  if (!initialized_) {
    Queue(0, [this] { OnConsentDialogFailedEvent.Emit("SDK not initialised"); });
    return;
  }
  if (consent_dialog_ready_) {
    Queue(0, [this] { OnConsentDialogLoadedEvent.Emit(); });
    return;
  }
  if (consent_dialog_loading_) return;
  consent_dialog_loading_ = true;
  Queue(fill_.loadLatencySeconds, [this] {
    consent_dialog_loading_ = false;
    consent_dialog_ready_ = true;
    OnConsentDialogLoadedEvent.Emit();
  });
}

void MediationSdk::ShowConsentDialog() {
  Record("ShowConsentDialog");
  std::string error;
  if (!consent_dialog_ready_)
    error = "consent dialog not loaded";
  else if (full_.kind != FullScreenKind::None)
    error = "another advertisement is on screen";
  if (!error.empty()) {
    Queue(0, [this, error] { OnConsentDialogFailedEvent.Emit(error); });
    return;
  }
  consent_dialog_ready_ = false;
  engine::log::Info("Ads SDK: consent dialog shown");
  OpenFullScreen(FullScreenKind::ConsentDialog, "");
  Queue(0, [this] { OnConsentDialogShownEvent.Emit(); });
}

bool MediationSdk::AnswerConsentDialog(bool accept) {
  if (full_.kind != FullScreenKind::ConsentDialog) return false;
  Record(accept ? "AnswerConsentDialog accept" : "AnswerConsentDialog decline");
  engine::log::Info(accept ? "Ads SDK: consent accepted" : "Ads SDK: consent declined");
  EndFullScreen();
  RecordConsent(accept ? ConsentStatus::Consented : ConsentStatus::Denied);
  Queue(0, [this] { OnConsentDialogDismissedEvent.Emit(); });
  return true;
}

}  // namespace adsdk
