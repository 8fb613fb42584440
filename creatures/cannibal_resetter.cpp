#include "creatures/cannibal_resetter.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "session/game_actions.h"

void CannibalResetter::OnCreate() {
  game_actions::Declare(engine().input().actions(), game_actions::kResetCreatures);
}

void CannibalResetter::OnStart() {
  ResetCannibals();
}

void CannibalResetter::OnUpdate() {
  if (engine().input().Pressed(game_actions::kResetCreatures)) ResetCannibals();
}

void CannibalResetter::ResetCannibals() {
  engine::GameObject* container = m_Container.get();
  if (container) {
    // The count is read before anything is made, and removals wait for the end of the frame,
    // so the indices hold and the new creatures are not among the removed.
    const size_t n = container->children().size();
    for (size_t index = 0; index < n; ++index)
      if (engine::GameObject* child = container->child(index)) engine().Destroy(*child);
  }
  if (!m_CannibalTemplate) return;
  for (const engine::Ref<engine::GameObject>& point : m_SpawnPoints) {
    engine::GameObject* p = point.get();
    if (!p) continue;
    scene().Instantiate(m_CannibalTemplate, p->transform().position(), p->transform().rotation(),
                        container);
  }
}
