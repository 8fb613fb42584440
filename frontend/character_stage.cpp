#include "frontend/character_stage.h"

#include "engine/engine.h"
#include "engine/transform.h"
#include "frontend/player_selection.h"

namespace frontend {

void Turntable::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (held && held()) {
    still_for_ = 0;
    return;
  }
  if (still_for_ >= 0) {
    still_for_ += dt;
    if (still_for_ < resumeSeconds) return;
    still_for_ = -1;
  }
  transform().Rotate(0, degreesPerSecond * dt);
}

void CharacterCaption::OnUpdate() {
  PlayerSelection* s = selection.get();
  if (!s || s->current < 0 || s->current >= static_cast<int>(s->Players.size())) return;
  const PlayerAttributes& shown = s->Players[s->current];
  if (nameText) nameText->text = shown.Name;
  if (infoText) infoText->text = shown.Info;
  if (s->current >= static_cast<int>(figures.size())) return;
  const std::vector<std::string>& row = figures[s->current];
  for (size_t i = 0; i < figureTexts.size() && i < row.size(); ++i)
    if (figureTexts[i]) figureTexts[i]->text = row[i];
}

}  // namespace frontend
