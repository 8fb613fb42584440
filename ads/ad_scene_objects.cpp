#include "ads/ad_scene_objects.h"

#include <vector>

#include "ads/ad_break_countdown.h"
#include "ads/ad_manager.h"
#include "ads/ads_coins_onwin.h"
#include "ads/rewarded_offer.h"
#include "ads/rewarded_video_compl.h"
#include "ads/show_reward.h"
#include "ads/vornic_ads_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/game_time_hold.h"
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
  // The break covers the game as the ad after it does: the game waits for both.
  overlay.AddComponent<engine::GameTimeHold>();
  auto& backdrop = overlay.AddComponent<engine::UiPanel>();
  backdrop.rect = {0, 0, 1, 1};
  backdrop.order = kAdBreakOrder;
  backdrop.color = {0.02f, 0.02f, 0.04f, 0.94f};
  auto& card_panel = scene.CreateObject("AdBreakCard", &overlay).AddComponent<engine::UiPanel>();
  card_panel.order = kAdBreakOrder + 1;
  card_panel.color = {0.11f, 0.13f, 0.17f, 1};
  auto add_text = [&](const char* name, const char* value, engine::Color color) -> engine::UiText& {
    auto& t = scene.CreateObject(name, &overlay).AddComponent<engine::UiText>();
    t.order = kAdBreakOrder + 2;
    t.text = value;
    t.color = color;
    return t;
  };
  auto& title = add_text("AdBreakText", "Advertisement break", engine::Color::White());
  auto& note =
      add_text("AdBreakNote", "Your game goes on after a short ad", {0.75f, 0.78f, 0.82f, 1});
  auto& countdown = add_text("AdBreakCountdown", "", {1.f, 0.86f, 0.36f, 1});
  auto& track = scene.CreateObject("AdBreakTrack", &overlay).AddComponent<engine::UiPanel>();
  track.order = kAdBreakOrder + 2;
  track.color = {1, 1, 1, 0.18f};
  auto& fill = scene.CreateObject("AdBreakProgress", &overlay).AddComponent<engine::UiImage>();
  fill.order = kAdBreakOrder + 3;
  fill.color = {1.f, 0.86f, 0.36f, 1};
  fill.fillAmount = 0;
  // The card for the screen's shape: in the middle of a wide one, across most of a tall one.
  auto lay_out =
      [card = engine::Ref<engine::UiPanel>(card_panel),
       texts = std::vector<engine::Ref<engine::UiText>>{engine::Ref<engine::UiText>(title),
                                                        engine::Ref<engine::UiText>(note),
                                                        engine::Ref<engine::UiText>(countdown)},
       bars = std::vector<engine::Ref<engine::UiElement>>{engine::Ref<engine::UiElement>(track),
                                                          engine::Ref<engine::UiElement>(fill)}](
          const engine::Screen& screen) {
        const bool portrait = screen.width < screen.height;
        // Type sized for a wide screen, kept in proportion on a tall one.
        const float type =
            portrait ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.f;
        const engine::Rect r = portrait ? engine::Rect{0.06f, 0.36f, 0.88f, 0.28f}
                                        : engine::Rect{0.28f, 0.3f, 0.44f, 0.4f};
        auto inside = [&](float x, float y, float w, float h) {
          return engine::Rect{r.x + x * r.w, r.y + y * r.h, w * r.w, h * r.h};
        };
        if (engine::UiPanel* c = card.get()) c->rect = r;
        const engine::Rect places[] = {inside(0.05f, 0.1f, 0.9f, 0.24f),
                                       inside(0.05f, 0.36f, 0.9f, 0.14f),
                                       inside(0.05f, 0.55f, 0.9f, 0.16f)};
        const float sizes[] = {0.06f, 0.03f, 0.04f};
        for (size_t i = 0; i < texts.size(); ++i)
          if (engine::UiText* t = texts[i].get()) {
            t->rect = places[i];
            t->fontSize = sizes[i] * type;
          }
        for (const auto& bar : bars)
          if (engine::UiElement* b = bar.get()) b->rect = inside(0.1f, 0.8f, 0.8f, 0.05f);
      };
  lay_out(scene.engine().screen());
  overlay.AddComponentWith<AdBreakCountdown>([&](AdBreakCountdown& c) {
    c.countdown = engine::Ref<engine::UiText>(countdown);
    c.progress = engine::Ref<engine::UiImage>(fill);
    c.layout = lay_out;
  });
  overlay.SetActive(false);

  root.AddComponentWith<AdManager>([&](AdManager& m) { ApplyAdConfig(m, config); });
  return root;
}

engine::GameObject& AddAdsFacade(engine::Scene& scene, const AdConfig& /*config*/) {
  engine::GameObject& root = scene.CreateObject("AdsFacade");
  auto& facade = root.AddComponent<Vornic_AdsManager>();

  engine::GameObject& button_object = scene.CreateObject("ShowRewardedVideo", &root);
  auto& button = button_object.AddComponent<engine::UiButton>();
  button.rect = {0.74f, 0.84f, 0.22f, 0.1f};
  button.label = "Watch a video: +100";
  button.color = {0.16f, 0.5f, 0.32f, 0.95f};
  button.onClick = [target = engine::Ref<Vornic_AdsManager>(facade)] {
    if (Vornic_AdsManager* f = target.get()) f->ShowRewardedVideo();
  };
  button_object.AddComponentWith<RewardedOffer>(
      [&](RewardedOffer& o) { o.button = engine::Ref<engine::UiButton>(button); });

  scene.CreateObject("RewardedVideoPayout", &root).AddComponent<Rewarded_video_compl>();

  engine::GameObject& status = scene.CreateObject("RewardStatus", &root);
  engine::GameObject& line = scene.CreateObject("Result", &status);
  auto& result = line.AddComponent<engine::UiText>();
  result.rect = {0.6f, 0.76f, 0.38f, 0.06f};
  result.fontSize = 0.03f;
  status.AddComponentWith<ShowReward>(
      [&](ShowReward& s) { s.Result = engine::Ref<engine::UiText>(result); });
  status.AddComponentWith<RewardLineView>(
      [&](RewardLineView& v) { v.line = engine::Ref<engine::UiText>(result); });
  return root;
}

void AddWinBonus(engine::GameObject& dialog) {
  dialog.scene().CreateObject("WinBonus", &dialog).AddComponent<adsCoins_onwin>();
}
