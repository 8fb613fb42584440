#pragma once
// Presentation of the character selection's stage: the model turns slowly on its plinth, and
// the caption shows the name and description of the character on show.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class PlayerSelection;

namespace frontend {

class Turntable : public engine::Component {
 public:
  float degreesPerSecond = 25.f;
  void OnUpdate() override;
};

class CharacterCaption : public engine::Component {
 public:
  engine::Ref<PlayerSelection> selection;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> infoText;
  void OnUpdate() override;
};

}  // namespace frontend
