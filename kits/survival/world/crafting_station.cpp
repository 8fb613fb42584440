#include "kits/survival/world/crafting_station.h"

#include "kits/survival/presentation/hud_controller.h"

namespace survival_kit {

void CraftingStation::OnInteract(PlayerHub&) {
  if (HudController* hud = HudController::Instance()) hud->OpenCrafting(category);
}

}  // namespace survival_kit
