#pragma once
// The sound on/off button of a menu: applies the stored mute setting to all of the game's audio
// (the listener's global volume) and shows the matching icon on the button.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "frontend/music.h"

class soudddss : public engine::Component {
 public:
  engine::Ref<Music> music;
  engine::Ref<engine::UiButton> musictoggleButton;
  std::string musicOnSprite;
  std::string musicOffSprite;

  void OnStart() override;
  // Bound to the sound toggle button.
  void PasueMusic();
  void UpdateIcon();
};
