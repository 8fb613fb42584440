#pragma once
// The goal of a reach-the-point objective: a trigger volume on the finish point's object. When
// the controlled character walks into it while its objective is the current one, the objective
// is reported done. The mission controller switches the object on only while its objective is
// current, so a volume ahead in the list cannot be reached early.
#include "engine/component.h"

namespace engine {
class Collider;
}

class FinishPoint : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // How many times this point reported its objective (for the HUD and tests).
  int reports() const { return reports_; }

 private:
  int reports_ = 0;
};
