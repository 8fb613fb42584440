#pragma once
// Presentation of the character selection's stage: the model turns slowly on its plinth, and
// the caption shows the name and description of the character on show.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class PlayerSelection;

namespace frontend {

// The model stands still while `held` says the player is turning the stage by hand, and for
// `resumeSeconds` after, so the view the player chose stays put while they look at it.
class Turntable : public engine::Component {
 public:
  float degreesPerSecond = 25.f;
  float resumeSeconds = 1.5f;
  std::function<bool()> held;
  void OnUpdate() override;

 private:
  float still_for_ = -1;  // seconds since the player let go; < 0: turning
};

// Also what the bars mean in play: figures[character][bar], shown beside the bars.
class CharacterCaption : public engine::Component {
 public:
  engine::Ref<PlayerSelection> selection;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> infoText;
  std::vector<engine::Ref<engine::UiText>> figureTexts;
  std::vector<std::vector<std::string>> figures;
  void OnUpdate() override;
};

}  // namespace frontend
