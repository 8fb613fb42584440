#pragma once
// The advertising objects the scene builders place.
//
//   AddAdController  every scene: "AdManager" (the controller; the first one created lives for
//                    the process, later ones remove themselves), child 0 "AdBannerAnchor",
//                    child 1 the hidden ad-break overlay "AdBreakOverlay" with its countdown
//                    "AdBreakCountdown" and bar "AdBreakProgress".
//   AddAdsFacade     "MainMenu": "AdsFacade" (Vornic_AdsManager) with the button
//                    "ShowRewardedVideo", the reward payout and the status line "Result";
//                    returns the object, for the scene to fit into its layout.
//   AddWinBonus      a mission win dialog: a child "WinBonus" carrying adsCoins_onwin, which
//                    pays each time the dialog is shown. Build the dialog inactive: the bonus
//                    pays whenever its object becomes active, the first time included.
#include "ads/ad_config.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class AdManager;

// Copies the configuration into a controller's fields.
void ApplyAdConfig(AdManager& manager, const AdConfig& config);

engine::GameObject& AddAdController(engine::Scene& scene, const AdConfig& config);
engine::GameObject& AddAdsFacade(engine::Scene& scene, const AdConfig& config);
void AddWinBonus(engine::GameObject& dialog);
