#include "game/autoplay/taps.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui.h"

namespace game {

engine::UiButton* Tappable(engine::Engine& engine, const std::string& name) {
  engine::GameObject* o = engine.Find(name);
  if (!o) return nullptr;
  auto* b = o->GetComponent<engine::UiButton>();
  return b && b->CanBeClicked() ? b : nullptr;
}

bool Tap(engine::Engine& engine, const std::string& name) {
  engine::UiButton* b = Tappable(engine, name);
  if (!b) return false;
  engine::log::Info("autoplay: tap " + name);
  return b->Click();
}

}  // namespace game
