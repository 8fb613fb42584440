#pragma once
// The level selection: one button per level, available as far as the saved progress reaches
// (or up to PlayableLevels when not Locked). Picking a level asks for an interstitial, records
// the level in the session and loads the next scene in the background behind a loading panel.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "session/scenes.h"

class LevelSelection : public engine::Component {
 public:
  engine::Ref<engine::UiText> CoinsText;
  Scenes PreviousScene = Scenes::SplashScreen;
  Scenes NextScene = Scenes::SplashScreen;
  bool Locked = false;
  int PlayableLevels = 6;
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::UiSlider> FillBar;
  // Button i stands for level i + 1.
  std::vector<engine::Ref<engine::UiButton>> LevelButtons;
  std::shared_ptr<engine::AsyncOperation> async;

  void OnStart() override;
  void OnUpdate() override;

  // Bound to buttons.
  void PlayLevel(int level);
  void BackBtn();

 private:
  void LevelsInit();
  engine::Routine LevelStart();
};
