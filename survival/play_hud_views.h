#pragma once
// The survivor's HUD in play, each piece a HudComponent that shows what the hub and the kit hold
// and lays its widgets out for the screen every frame:
//
//   VitalsView    health, stamina, food and water bars
//   HotbarView    the hotbar's slots, tapped to take an item in hand (SelectHotbar(i))
//   PromptView    what the view rests on, at the centre ("Open", "Pick up Wood x3", "Sleep")
//   StatusView    the crafting in progress and the piece being built, above the hotbar; the
//                 notices while dead or asleep
//   DamageView    the blood flash over the screen and the direction indicator on its circle
//   HudPages      which windows are up: the bag or crafting window, the building wheel; the
//                 play pieces hide under them
#include <array>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/survival/crafting/craft_queue.h"
#include "survival/damage_gui.h"
#include "survival/item_cell_view.h"
#include "survival/player_component.h"

namespace survival::hud {

class VitalsView : public HudComponent {
 public:
  engine::Ref<engine::UiPanel> panel;
  std::array<engine::Ref<engine::UiSlider>, 4> bars;  // Health, Stamina, Hunger, Thirst
  std::array<engine::Ref<engine::UiText>, 4> labels;

  void OnLateUpdate() override;
};

class HotbarView : public HudComponent {
 public:
  std::vector<ItemCellView> slots;

  void OnLateUpdate() override;
  // The slots' place on this screen: a row at the bottom centre (raised on an upright screen,
  // above the thumbs' controls; on a squarish landscape one, at the left above the stick).
  static engine::Rect SlotRect(const HudMetrics& m, int index, int count);
};

class PromptView : public HudComponent {
 public:
  engine::Ref<engine::UiPanel> panel;
  engine::Ref<engine::UiText> text;

  void OnLateUpdate() override;
  // What the prompt says now ("" for nothing).
  std::string Prompt();
};

class StatusView : public HudComponent {
 public:
  engine::Ref<survival_kit::CraftQueue> queue;
  engine::Ref<engine::UiText> crafting;  // "Stone Axe 3s (x2)"
  engine::Ref<engine::UiText> building;  // "Wooden Wall: HIT to place" / what is missing
  engine::Ref<engine::UiPanel> shade;    // dead or asleep
  engine::Ref<engine::UiText> notice;

  void OnLateUpdate() override;
};

// Also follows the player's options: reduced flashes hold the blood tint faint, and the
// colour-blind safe palette gives the indicator its other colour and shape.
class DamageView : public HudComponent {
 public:
  static constexpr float kReducedFlashAlpha = 0.12f;
  engine::Ref<DamageGUI> damage;
  engine::Ref<engine::UiImage> blood;
  engine::Ref<engine::UiImage> indicator;  // on the DamageGUI's m_IndicatorRT

  void OnLateUpdate() override;
  // Canvas units (DamageGUI's radius is 128 of them) in pixels: a 720-line screen's pixels.
  static float CanvasScale(const HudMetrics& m) { return m.u * 100.f / 720.f; }
};

class HudPages : public HudComponent {
 public:
  engine::Ref<engine::GameObject> play;       // the play pieces
  engine::Ref<engine::GameObject> window;     // the bag and crafting window
  engine::Ref<engine::GameObject> inventory;  // its two pages
  engine::Ref<engine::GameObject> craftingPage;
  engine::Ref<engine::GameObject> wheel;  // the building wheel

  void OnUpdate() override;
};

}  // namespace survival::hud
