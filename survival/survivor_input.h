#pragma once
// The survivor's controls: every frame it reads the input actions (whatever device pressed
// them: keyboard, gamepad, on-screen touch controls, a script or a bot) and fills the kit's
// PlayerInputHandler state, before that handler runs. What the kit's handler has no verb for it
// does itself, through the same operations the HUD's buttons use: the bag and crafting windows,
// the hotbar's slots, eating from the bag and going to sleep at a bed within reach.
//
//   Move, Look, Sprint, Crouch, Jump   walking, looking, running, crouching, jumping
//   Interact                           use what the view rests on ("Open", "Pick up Wood x3")
//   Fire                               use the item in hand (swing, shoot, eat); places the
//                                      building preview while one shows; on the open wheel,
//                                      chooses the highlighted piece
//   Aim                                aims a bow
//   Inventory, Crafting                the HUD's two pages
//   BuildWheel, RotatePiece            the building wheel, turning the preview
//   HotbarNext/Previous, Hotbar1..6    the hotbar (also the mouse wheel)
//   Eat                                the food that helps most, taken in hand and eaten
//   Sleep                              the nearest bed within reach
//
// While a HUD window is open the view and the hands rest: only the keys that close it count.
#include "engine/ref.h"
#include "kits/survival/items/item_definition.h"
#include "survival/player_component.h"

namespace survival {

class SurvivorInput : public PlayerComponent {
 public:
  float rotateStep = 15.f;  // degrees the preview turns per press
  float sleepReach = 3.f;   // how near a bed must be for Sleep

  void OnCreate() override;
  void OnUpdate() override;

  // The food in the player's collections that does the most good now (none: no food).
  survival_kit::ItemDefinitionRef BestFood();

 private:
  void Eat();
  void Sleep();
  bool pending_eat_ = false;  // the food was taken in hand this frame; it is eaten next
};

}  // namespace survival
