#include "kits/touch/keys.h"

#include "engine/engine.h"
#include "engine/input.h"

namespace touch {

bool GetKeyDown(std::string_view key) {
  engine::Engine* e = engine::Engine::Current();
  return e && e->input().GetKeyDown(key);
}

}  // namespace touch
