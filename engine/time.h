#pragma once
// The clocks of the frame loop.
namespace engine {

struct Time {
  double time = 0;              // game time: advances by deltaTime
  double unscaledTime = 0;      // real time of the frame loop
  float deltaTime = 0;          // this frame's game time step: unscaledDeltaTime * timeScale,
                                // 0 while game time is held (Engine::HoldGameTime)
  float unscaledDeltaTime = 0;  // this frame's real step
  float timeScale = 1;
  unsigned long long frameCount = 0;
};

}  // namespace engine
