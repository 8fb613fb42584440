#include "survival/survivor_input.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/player/input_handler.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/world/sleep_spot.h"
#include "session/game_actions.h"

namespace survival {

namespace actions = engine::actions;
using survival_kit::HandUse;
using survival_kit::HudPage;
using survival_kit::ItemDefinitionRef;

namespace {

bool IsFood(const survival_kit::ItemInstance* item) {
  return item && item->Definition().Hand.Use == HandUse::Food;
}

}  // namespace

void SurvivorInput::OnCreate() {
  game_actions::DeclareAll(engine().input().actions());
}

ItemDefinitionRef SurvivorInput::BestFood() {
  auto* inventory = gameObject().GetComponent<survival_kit::InventoryManager>();
  PlayerEventHandler* hub = Player();
  if (!inventory || !hub) return nullptr;
  // What a bite gives, weighed by how much each vital lacks.
  const float hunger = 100 - hub->Hunger.Get(), thirst = 100 - hub->Thirst.Get();
  const float health = 100 - hub->Health.Get();
  ItemDefinitionRef best;
  float best_score = -std::numeric_limits<float>::infinity();
  for (const char* name : {survival_kit::kHotbarCollection, survival_kit::kInventoryCollection}) {
    survival_kit::ItemGrid* grid = inventory->Collection(name);
    if (!grid) continue;
    for (const survival_kit::ItemSlot& slot : grid->Slots) {
      const auto& item = slot.Holder->CurrentItem;
      if (!IsFood(item.get())) continue;
      const survival_kit::ConsumableEffects& e = item->Definition().Consumable;
      const float score = e.Hunger * hunger + e.Thirst * thirst + e.Health * (health + 10);
      if (score > best_score) {
        best_score = score;
        best = item->DefinitionRef();
      }
    }
  }
  return best;
}

void SurvivorInput::Eat() {
  PlayerEventHandler* hub = Player();
  auto* inventory = gameObject().GetComponent<survival_kit::InventoryManager>();
  auto* hotbar = gameObject().GetComponent<survival_kit::Hotbar>();
  if (!hub || !inventory || !hotbar) return;
  const ItemDefinitionRef food = BestFood();
  if (!food) return;
  auto* handler = gameObject().GetComponent<survival_kit::PlayerInputHandler>();
  const auto& held = hub->EquippedItem.Get();
  if (held && held->Name() == food->Name) {
    if (handler) handler->state.attackPressed = true;
    return;
  }
  survival_kit::ItemGrid* bar = inventory->Collection(survival_kit::kHotbarCollection);
  survival_kit::ItemGrid* bag = inventory->Collection(survival_kit::kInventoryCollection);
  if (!bar || bar->Slots.empty()) return;
  // Into the hand from the hotbar; from the bag it goes to the hotbar first (a free slot, else
  // the last one, whose stack changes places with it).
  int slot = -1;
  for (size_t i = 0; i < bar->Slots.size() && slot < 0; ++i)
    if (auto& item = bar->Slots[i].Holder->CurrentItem; item && item->Name() == food->Name)
      slot = static_cast<int>(i);
  if (slot < 0 && bag) {
    size_t from = bag->Slots.size();
    for (size_t i = 0; i < bag->Slots.size() && from == bag->Slots.size(); ++i)
      if (auto& item = bag->Slots[i].Holder->CurrentItem; item && item->Name() == food->Name)
        from = i;
    size_t to = bar->Slots.size() - 1;
    for (size_t i = 0; i < bar->Slots.size(); ++i)
      if (!bar->Slots[i].Holder->HasItem()) {
        to = i;
        break;
      }
    if (from < bag->Slots.size() && inventory->MoveItem(*bag, from, *bar, to))
      slot = static_cast<int>(to);
  }
  if (slot < 0) return;
  if (hotbar->SelectedIndex.Get() != slot && !hotbar->Select(slot)) return;
  pending_eat_ = true;
}

void SurvivorInput::Sleep() {
  PlayerEventHandler* hub = Player();
  if (!hub) return;
  survival_kit::SleepSpot* nearest = nullptr;
  float best = sleepReach;
  for (survival_kit::SleepSpot* spot : engine().FindObjectsOfType<survival_kit::SleepSpot>()) {
    if (!spot->enabled()) continue;
    const float d = glm::length(spot->transform().position() - transform().position());
    if (d <= best) {
      best = d;
      nearest = spot;
    }
  }
  if (nearest) hub->StartSleeping.Try(nearest);
}

void SurvivorInput::OnUpdate() {
  PlayerEventHandler* hub = Player();
  auto* handler = gameObject().GetComponent<survival_kit::PlayerInputHandler>();
  if (!hub || !handler) return;
  const engine::Input& in = engine().input();
  survival_kit::PlayerInputState& s = handler->state;
  auto* hud = survival_kit::HudController::Instance();
  auto* wheel = gameObject().GetComponent<survival_kit::BuildingWheel>();
  auto* hotbar = gameObject().GetComponent<survival_kit::Hotbar>();

  // The HUD's windows, first: a key that opens one this frame must not also act in the world.
  if (hud) {
    if (in.Pressed(game_actions::kInventory)) hud->ToggleInventory();
    if (in.Pressed(game_actions::kCrafting)) {
      if (hud->Page.Get() == HudPage::Crafting)
        hud->Close();
      else
        hud->OpenCrafting();
    }
  }
  const bool window_open = hud && hud->Page.Get() != HudPage::None;
  const bool wheel_open = hub->SelectBuildable.Active();

  s.move = window_open ? engine::Vec2{0, 0} : in.move();
  s.look = in.lookDelta();
  // The pointer works the interface while a window, the wheel or a dialog holds it.
  s.pointerCaptured = !window_open && !engine().interfaceLayers().HoldsPointer();
  s.runHeld = !window_open && in.Held(actions::kSprint);
  s.aimHeld = !window_open && !wheel_open && in.Held(actions::kAim);
  if (window_open) {
    pending_eat_ = false;
    return;
  }

  s.crouchPressed = s.crouchPressed || in.Pressed(actions::kCrouch);
  s.jumpPressed = s.jumpPressed || in.Pressed(actions::kJump);
  s.interactHeld = in.Held(actions::kInteract);
  s.buildWheelPressed = s.buildWheelPressed || in.Pressed(game_actions::kBuildWheel);

  float scroll = in.scroll();
  if (in.Pressed(game_actions::kHotbarNext)) scroll -= 1;  // as the wheel turned down
  if (in.Pressed(game_actions::kHotbarPrevious)) scroll += 1;
  s.scroll += scroll;

  if (wheel_open) {
    // On the open wheel, the hand's button chooses what is highlighted.
    if (wheel && (in.Pressed(actions::kFire) || in.Pressed(actions::kInteract)))
      wheel->Choose(wheel->HighlightedIndex.Get());
    return;
  }
  s.interactPressed = s.interactPressed || in.Pressed(actions::kInteract);
  if (in.Pressed(game_actions::kRotatePiece)) s.rotate += rotateStep;
  // With a piece chosen the hand's button places it; otherwise it uses what is held.
  if (hub->SelectedBuildable.Get() && hub->CanShowObjectPreview.Get()) {
    s.placePressed = s.placePressed || in.Pressed(actions::kFire);
  } else {
    s.attackPressed = s.attackPressed || in.Pressed(actions::kFire);
    s.attackHeld = in.Held(actions::kFire);
  }

  if (hotbar)
    for (size_t i = 0; i < game_actions::kHotbarSlots.size(); ++i)
      if (in.Pressed(game_actions::kHotbarSlots[i])) hotbar->Select(static_cast<int>(i));

  if (pending_eat_) {
    pending_eat_ = false;
    if (IsFood(hub->EquippedItem.Get().get())) s.attackPressed = true;
  }
  if (in.Pressed(game_actions::kEat)) Eat();
  if (in.Pressed(game_actions::kSleep)) Sleep();
}

}  // namespace survival
