#pragma once
// Picks a panel's layout for the screen's orientation when the panel is enabled: child 0 is the
// portrait layout, child 1 the landscape layout. Disabling hides the matching one. A rotation
// while the panel stays enabled does not switch the layout.
#include "engine/component.h"

class OrientationChecker : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetMatchingChild(bool on);
};
