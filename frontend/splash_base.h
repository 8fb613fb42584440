#pragma once
// The splash: restores normal time and sound, loads the save once per process, waits
// `WaitTime` seconds and replaces itself with `NextScene`. `LogoSplash` and `SplashScreen` are
// the same component under two names; a splash scene carries one of them.
#include "engine/component.h"
#include "session/scenes.h"

class SplashBase : public engine::Component {
 public:
  Scenes NextScene = Scenes::SplashScreen;
  float WaitTime = 0;

  void OnStart() override;

 private:
  engine::Routine StartGame();
};

class LogoSplash : public SplashBase {};
class SplashScreen : public SplashBase {};
