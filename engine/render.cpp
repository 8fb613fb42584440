#include "engine/render.h"

#include "engine/engine.h"

namespace engine {

Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  Camera* found = nullptr;
  e->ForEachLiveObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (Camera* c : o.GetComponents<Camera>())
      if (c->enabled() && c->isMain) {
        found = c;
        return false;
      }
    return true;
  });
  return found;
}

}  // namespace engine
