#pragma once
// The item in hand. It approves ChangeEquippedItem for items that can be held (or none, to put
// the hand's item away) and sets EquippedItem; it approves attacks and carries them out with
// what is held: a tool gathers from the tree or rock it strikes (an axe wood, a pickaxe stone)
// and hits creatures weakly, a melee weapon strikes, a bow or gun fires along the view (aimed
// for a steadier shot and slower steps, never while pressed against a wall), and food is eaten.
// DestroyEquippedItem uses one of the held stack up. On death the hand empties.
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/items/item_cell.h"
#include "kits/survival/presentation/sound_bank.h"

namespace survival_kit {

class InventoryManager;

enum class UseResult { None, Gathered, Hit, Missed, Shot, NoAmmo, Ate };

class EquipmentManager : public PlayerBehaviour {
 public:
  engine::Ref<engine::GameObject> viewCamera;  // swings and shots go along its view
  uint32_t hitMask = engine::kAllLayers;
  engine::Ref<engine::AudioSource> audioSource;
  SoundBank swingSounds, hitSounds, shotSounds, eatSounds;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  UseResult lastUse() const { return last_use_; }
  const std::string& lastGathered() const { return last_gathered_; }

 private:
  bool TryEquip(ItemRef& item, bool& flag);
  void OnEquip(const ItemRef& item, const bool& flag);
  bool TryAttack();
  bool TryAim();
  bool Allow() { return true; }
  void OnAimStart();
  void OnAimStop();
  bool TryDestroyEquipped();
  void OnCloseChanged();
  void OnItemsChanged(ItemCell* const& cell);
  void OnDeath();

  bool CanAct();
  bool Use(ItemInstance& item);
  bool Strike(const ItemDefinition& item);
  bool Shoot(const ItemDefinition& item);
  bool Cast(float range, float spread_degrees, engine::RaycastHit* hit);
  bool HurtWithoutHub(engine::GameObject& target, const engine::RaycastHit& hit, float damage);
  void Play(const SoundBank& bank);

  engine::Ref<PlayerHub> hooked_;
  engine::Ref<InventoryManager> inventory_;
  double next_use_ = 0;
  UseResult last_use_ = UseResult::None;
  std::string last_gathered_;
};

}  // namespace survival_kit
