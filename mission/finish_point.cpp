#include "mission/finish_point.h"

#include "engine/engine.h"
#include "engine/physics.h"
#include "mission/game_controller.h"
#include "session/game_manager.h"

namespace {

bool IsOrIsUnder(const engine::GameObject* object, const engine::GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

}  // namespace

void FinishPoint::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* tagged = engine().FindWithTag(GameManager::ControllerTag);
  auto* controller = tagged ? tagged->GetComponent<GameController>() : nullptr;
  if (!controller) return;
  // Only the character the player controls counts; creatures and props walking in do not.
  engine::GameObject* player = controller->PlayerMain.get();
  if (!player || !IsOrIsUnder(&other.gameObject(), player)) return;
  if (controller->CurrentObjectiveOf(gameObject()) == 0) return;
  ++reports_;
  GameManager::Instance().TaskComplete();
}
