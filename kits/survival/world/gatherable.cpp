#include "kits/survival/world/gatherable.h"

#include "engine/game_object.h"

namespace survival_kit {

int Gatherable::Hit(int amount) {
  if (hits <= 0 || amount <= 0) return 0;
  if (--hits == 0) gameObject().SetActive(false);
  return amount;
}

}  // namespace survival_kit
