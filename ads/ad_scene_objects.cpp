#include "ads/ad_scene_objects.h"

#include "ads/ad_manager.h"
#include "ads/ads_coins_onwin.h"
#include "ads/rewarded_video_compl.h"
#include "ads/show_reward.h"
#include "ads/vornic_ads_manager.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace {
// Above the game's screens, below the SDK's banners and full-screen ads.
constexpr int kAdBreakOrder = 800;
}  // namespace

void ApplyAdConfig(AdManager& manager, const AdConfig& config) {
  manager._bannerAdUnitsAndroid = config.bannerAdUnitsAndroid;
  manager._interstitialAdUnitsAndroid = config.interstitialAdUnitsAndroid;
  manager._rewardedVideoAdUnitsAndroid = config.rewardedVideoAdUnitsAndroid;
  manager._bannerAdUnitsIOS = config.bannerAdUnitsIOS;
  manager._interstitialAdUnitsIOS = config.interstitialAdUnitsIOS;
  manager._rewardedVideoAdUnitsIOS = config.rewardedVideoAdUnitsIOS;
  manager.IntestetailAdbreakDelay = config.IntestetailAdbreakDelay;
  manager.AutoLoadBannerOnStart = config.AutoLoadBannerOnStart;
  manager.adBannerPosition = config.adBannerPosition;
  manager.adBannerSize = config.adBannerSize;
  manager.rewardedKeywords = config.rewardedKeywords;
  manager.sdkFill = config.sdkFill;
}

engine::GameObject& AddAdController(engine::Scene& scene, const AdConfig& config) {
  engine::GameObject& root = scene.CreateObject("AdManager");
  scene.CreateObject("AdBannerAnchor", &root);

  engine::GameObject& overlay = scene.CreateObject("AdBreakOverlay", &root);
  auto& panel = overlay.AddComponent<engine::UiPanel>();
  panel.rect = {0, 0, 1, 1};
  panel.order = kAdBreakOrder;
  panel.color = {0, 0, 0, 0.9f};
  engine::GameObject& caption = scene.CreateObject("AdBreakText", &overlay);
  auto& text = caption.AddComponent<engine::UiText>();
  text.rect = {0.1f, 0.42f, 0.8f, 0.16f};
  text.order = kAdBreakOrder + 1;
  text.text = "Advertisement break";
  text.fontSize = 0.07f;
  overlay.SetActive(false);

  root.AddComponentWith<AdManager>([&](AdManager& m) { ApplyAdConfig(m, config); });
  return root;
}

void AddAdsFacade(engine::Scene& scene, const AdConfig& /*config*/) {
  engine::GameObject& root = scene.CreateObject("AdsFacade");
  auto& facade = root.AddComponent<Vornic_AdsManager>();

  engine::GameObject& button_object = scene.CreateObject("ShowRewardedVideo", &root);
  auto& button = button_object.AddComponent<engine::UiButton>();
  button.rect = {0.74f, 0.84f, 0.22f, 0.1f};
  button.label = "Watch video +100";
  button.onClick = [target = engine::Ref<Vornic_AdsManager>(facade)] {
    if (Vornic_AdsManager* f = target.get()) f->ShowRewardedVideo();
  };

  scene.CreateObject("RewardedVideoPayout", &root).AddComponent<Rewarded_video_compl>();

  engine::GameObject& status = scene.CreateObject("RewardStatus", &root);
  engine::GameObject& line = scene.CreateObject("Result", &status);
  auto& result = line.AddComponent<engine::UiText>();
  result.rect = {0.6f, 0.76f, 0.38f, 0.06f};
  result.fontSize = 0.03f;
  status.AddComponentWith<ShowReward>(
      [&](ShowReward& s) { s.Result = engine::Ref<engine::UiText>(result); });
}

void AddWinBonus(engine::GameObject& dialog) {
  dialog.scene().CreateObject("WinBonus", &dialog).AddComponent<adsCoins_onwin>();
}
