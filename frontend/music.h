#pragma once
// Marks the background-music object: the first one created survives scene loads, every later
// copy removes its own object. ToggleSounds flips the stored mute setting "Muted"; soudddss
// applies it. Put it before the object's audio source, so a copy is gone before its source
// wakes.
#include "engine/component.h"
#include "engine/ref.h"

class Music : public engine::Component {
 public:
  static engine::Ref<Music> Instance;

  void OnCreate() override;
  void ToggleSounds();
};
