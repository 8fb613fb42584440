#include "presentation/disable_at_start.h"

void DisableAtStart::OnStart() {
  for (const auto& o : m_Objects)
    if (engine::GameObject* object = o.get()) object->SetActive(false);
}
