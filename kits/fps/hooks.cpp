#include "kits/fps/hooks.h"

namespace fps {

Hooks& hooks() {
  static Hooks installed;
  return installed;
}

void ResetHooks() {
  hooks() = Hooks{};
}

}  // namespace fps
