#pragma once
// A continuous day cycle: the hour advances at `SpeedC` hours per second of game time and is
// written into the scene's sky every frame. Past 24 the counter goes back to 0, and in that
// frame the sky keeps the hour it was given last.
#include "engine/component.h"

class Weather_changer : public engine::Component {
 public:
  float Timess = 0;  // hours, 0 .. 24
  float SpeedC = 0;  // hours per second

  void OnUpdate() override;
};
