#pragma once
// Keeps the banners clear of the touch controls while a level is played: in play they go to
// `playPosition` (the top edge: the stick and the buttons sit along the bottom, between the
// thumbs is where a banner would catch them), and back to the controller's own place when the
// scene ends.
#include "ads/banner_types.h"
#include "engine/component.h"

class PlayBannerPlacement : public engine::Component {
 public:
  BannerPosition playPosition = BannerPosition::TopCenter;

  void OnEnable() override;
  void OnDisable() override;
};
