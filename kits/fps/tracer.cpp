#include "kits/fps/tracer.h"

#include "engine/engine.h"

namespace fps {

void Tracer::OnUpdate() {
  age_ += engine().time().deltaTime;
  if (age_ >= lifetime) engine().Destroy(gameObject());
}

}  // namespace fps
