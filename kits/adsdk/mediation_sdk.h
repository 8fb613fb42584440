#pragma once
// The in-house advertising mediation SDK. It behaves like a networked one without a network: an
// ad server inside the process answers loads after a configurable latency, fails a configurable
// share of them, and plays interstitials and rewarded videos as full-screen states that block
// the game's input.
//
// Every event reaches its handlers on the main thread from the engine's frame hook, never from
// inside the call that caused it, so a handler may call back into the SDK freely.
//
// One instance per process, bound to the running engine; it is replaced when the engine changes
// (tests make one engine per test) and ResetForTests() drops it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/ui.h"
#include "kits/adsdk/ad_views.h"
#include "kits/adsdk/sdk_types.h"

namespace engine {
class Engine;
}

namespace adsdk {

class MediationSdk {
 public:
  static MediationSdk& Instance();
  static void ResetForTests();

  ~MediationSdk();
  MediationSdk(const MediationSdk&) = delete;
  MediationSdk& operator=(const MediationSdk&) = delete;

  // Fill settings; reseeds the fill generator.
  void Configure(const FillConfig& fill);
  const FillConfig& fill() const { return fill_; }

  // --- Start-up -----------------------------------------------------------------------
  // Requests work from this call on; the initialised event follows.
  void Initialize(const std::string& ad_unit_id);
  bool IsInitialized() const { return initialized_; }
  // The initialised event has been sent: the SDK knows the user's region from here on.
  bool IsReady() const { return init_done_; }
  // Per-identifier handlers; a request for an identifier without one fails.
  void LoadBannerPlugins(const std::vector<std::string>& ad_unit_ids);
  void LoadInterstitialPlugins(const std::vector<std::string>& ad_unit_ids);
  void LoadRewardedVideoPlugins(const std::vector<std::string>& ad_unit_ids);

  // --- Banners ------------------------------------------------------------------------
  void RequestBanner(const std::string& ad_unit_id, BannerPosition position, MaxBannerSize max_size,
                     const std::string& keywords, const std::string& user_data_keywords);
  void ShowBanner(const std::string& ad_unit_id, bool visible);
  // Moves a banner (and the next one loaded for the unit) to another place on the screen.
  void SetBannerPosition(const std::string& ad_unit_id, BannerPosition position);
  // Where a loaded, visible banner sits, as a fraction of the screen; false when there is none.
  bool BannerArea(const std::string& ad_unit_id, engine::Rect* area) const;
  void DestroyBanner(const std::string& ad_unit_id);
  bool IsBannerLoaded(const std::string& ad_unit_id) const;
  bool IsBannerVisible(const std::string& ad_unit_id) const;  // loaded and shown

  // --- Interstitials ------------------------------------------------------------------
  void RequestInterstitial(const std::string& ad_unit_id, const std::string& keywords,
                           const std::string& user_data_keywords);
  void ShowInterstitial(const std::string& ad_unit_id);
  bool IsInterstitialReady(const std::string& ad_unit_id) const;
  // The app has seen a level played in this process: paced interstitials may fill from now on.
  void NoteLevelPlayed();
  bool levelPlayed() const { return level_played_; }

  // --- Rewarded videos ----------------------------------------------------------------
  void RequestRewardedVideo(const std::string& ad_unit_id,
                            const std::vector<MediationSetting>& mediation_settings,
                            const std::string& keywords, const std::string& user_data_keywords,
                            double latitude, double longitude, const std::string& customer_id);
  void ShowRewardedVideo(const std::string& ad_unit_id, const std::string& custom_data);
  bool HasRewardedVideo(const std::string& ad_unit_id) const;

  // --- Privacy ------------------------------------------------------------------------
  // Unknown until the SDK has initialised, unless forced.
  GdprApplicable IsGdprApplicable() const;
  void ForceGdprApplicable();
  ConsentStatus CurrentConsentStatus() const;
  bool CanCollectPersonalInfo() const;
  void LoadConsentDialog();
  bool IsConsentDialogReady() const { return consent_dialog_ready_; }
  void ShowConsentDialog();
  void GrantConsent();
  void RevokeConsent();

  // --- The full-screen state (what the CloseAd, ConsentAccept and ConsentDecline buttons do) --
  FullScreenKind fullScreen() const { return full_.kind; }
  bool CanCloseFullScreen() const;
  // Closes an interstitial (once its close delay is over) or a rewarded video (early: no reward).
  bool CloseFullScreen();
  bool AnswerConsentDialog(bool accept);

  // --- Events -------------------------------------------------------------------------
  engine::Event<std::string> OnSdkInitializedEvent;                    // ad unit
  engine::Event<std::string, float> OnAdLoadedEvent;                   // banner: ad unit, height px
  engine::Event<std::string, std::string> OnAdFailedEvent;             // banner: ad unit, error
  engine::Event<std::string> OnInterstitialLoadedEvent;                // ad unit
  engine::Event<std::string, std::string> OnInterstitialFailedEvent;   // ad unit, error
  engine::Event<std::string> OnInterstitialShownEvent;                 // ad unit
  engine::Event<std::string> OnInterstitialDismissedEvent;             // ad unit
  engine::Event<std::string> OnRewardedVideoLoadedEvent;               // ad unit
  engine::Event<std::string, std::string> OnRewardedVideoFailedEvent;  // ad unit, error (load)
  engine::Event<std::string> OnRewardedVideoShownEvent;                // ad unit
  engine::Event<std::string, std::string> OnRewardedVideoFailedToPlayEvent;  // ad unit, error
  engine::Event<std::string, std::string, float>
      OnRewardedVideoReceivedRewardEvent;                 // unit, label, amount
  engine::Event<std::string> OnRewardedVideoClosedEvent;  // ad unit
  engine::Event<> OnConsentDialogLoadedEvent;
  engine::Event<std::string> OnConsentDialogFailedEvent;  // error
  engine::Event<> OnConsentDialogShownEvent;
  engine::Event<> OnConsentDialogDismissedEvent;
  engine::Event<ConsentStatus, ConsentStatus, bool>
      OnConsentStatusChangedEvent;  // old, new, can collect

  // The app's recent calls, one line each, in order ("RequestBanner <unit> 1 3 [] []").
  const std::vector<std::string>& callLog() const { return call_log_; }
  void ClearCallLog() { call_log_.clear(); }
  // The latest loads (up to 256) that went to the ad server, in order, and whether each carried
  // personal data.
  const std::vector<ServerRequest>& serverRequests() const { return server_requests_; }

 private:
  explicit MediationSdk(engine::Engine* engine);
  bool BoundTo(const engine::Engine* engine) const;

  enum class AdKind { Banner, Interstitial, Rewarded };
  enum class LoadState { Empty, Loading, Ready };
  struct Slot {
    bool handler = false;
    LoadState state = LoadState::Empty;
    uint64_t ticket = 0;  // a load whose ticket is no longer current is dropped
  };
  struct BannerSlot : Slot {
    bool has_creative = false;
    bool visible = true;
    BannerPosition position = BannerPosition::TopCenter;
    MaxBannerSize size = MaxBannerSize::Width320Height50;
    uint64_t creative = 0;
    BannerView view;
  };
  struct Pending {
    double due = 0;
    uint64_t seq = 0;
    std::function<void()> fire;
  };
  struct FullScreen {
    FullScreenKind kind = FullScreenKind::None;
    std::string ad_unit;
    double started_at = 0;
    uint64_t creative = 0;
  };

  void Tick();
  // Ends a video that has played to its end; only from the frame hook, as it sends events.
  void UpdateFullScreen(double now);
  // The countdown, progress and close control for the time `now`; sends nothing.
  void RefreshFullScreenView(double now);
  double Now() const;
  void Queue(double delay_seconds, std::function<void()> fire);
  void Record(std::string line);
  // Why a load cannot start, or "" when it can.
  std::string Rejection(const std::string& ad_unit_id, const Slot* slot) const;
  bool DrawFailure();
  void LoadPlugins(AdKind kind, const std::vector<std::string>& ad_unit_ids);
  void StartLoad(AdKind kind, const std::string& ad_unit_id);
  void FinishLoad(AdKind kind, const std::string& ad_unit_id, uint64_t ticket, bool failed);
  Slot* FindSlot(AdKind kind, const std::string& ad_unit_id);
  const Slot* FindSlot(AdKind kind, const std::string& ad_unit_id) const;
  bool OpenFullScreen(FullScreenKind kind, const std::string& ad_unit_id);
  // Builds the view of the full-screen state in `full_` for the screen as it is now.
  void BuildFullScreenView();
  void EndFullScreen();
  void RecordConsent(ConsentStatus status);
  ConsentStatus StoredConsent() const;
  // Real time from which an interstitial may fill; +infinity while it waits for a level.
  double InterstitialFillsFrom() const;
  // Schedules the end of an interstitial load for when pacing lets it fill.
  void ScheduleInterstitialFill(const std::string& ad_unit_id, uint64_t ticket, bool failed);
  // The screen the views were laid out for changed: lays them out again.
  void FollowScreen();

  engine::Engine* engine_ = nullptr;
  std::weak_ptr<int> hook_alive_;  // expires with the engine's copy of the frame hook
  FillConfig fill_;
  std::mt19937 rng_;
  bool initialized_ = false;
  bool init_done_ = false;
  bool gdpr_forced_ = false;
  bool consent_dialog_loading_ = false;
  bool consent_dialog_ready_ = false;
  std::map<std::string, BannerSlot> banners_;
  std::map<std::string, Slot> interstitials_;
  std::map<std::string, Slot> rewarded_;
  uint64_t next_ticket_ = 0;
  std::vector<Pending> pending_;
  uint64_t next_seq_ = 0;
  uint64_t creatives_served_ = 0;
  FullScreen full_;
  FullScreenView full_view_;
  std::vector<std::string> call_log_;
  std::vector<ServerRequest> server_requests_;
  bool level_played_ = false;
  bool interstitial_shown_ = false;
  double interstitial_shown_at_ = 0;
  // Interstitial loads waiting for a level to be played: unit, ticket, drawn outcome.
  struct Held {
    std::string ad_unit;
    uint64_t ticket = 0;
    bool failed = false;
  };
  std::vector<Held> held_interstitials_;
  int screen_w_ = 0, screen_h_ = 0;
};

}  // namespace adsdk
