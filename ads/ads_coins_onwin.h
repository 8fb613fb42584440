#pragma once
// Pays a 500-coin bonus each time its object is shown (it sits on the mission's win dialog). The
// mission owes the bonus from the win on, and the payment settles that debt in the same commit
// (session/win_bonus.h), so a run killed before the dialog does not lose it.
#include "engine/component.h"

class adsCoins_onwin : public engine::Component {
 public:
  static constexpr int kBonusCoins = 500;

  void OnEnable() override;
};
