#pragma once
// Pays a 500-coin bonus each time its object is shown (it sits on the mission's win dialog).
#include "engine/component.h"

class adsCoins_onwin : public engine::Component {
 public:
  static constexpr int kBonusCoins = 500;

  void OnEnable() override;
};
