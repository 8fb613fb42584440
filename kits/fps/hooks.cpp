#include "kits/fps/hooks.h"

#include "engine/process_state.h"

namespace fps {

namespace {
const engine::ProcessReset kForgetHooks("fps::hooks", [] { ResetHooks(); });
}  // namespace

Hooks& hooks() {
  static Hooks installed;
  return installed;
}

void ResetHooks() {
  hooks() = Hooks{};
}

}  // namespace fps
