#include "kits/survival/player/equipment_manager.h"

#include <algorithm>

#include "engine/damageable.h"
#include "engine/engine.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/vitals/player_vitals.h"
#include "kits/survival/world/gatherable.h"

namespace survival_kit {

void EquipmentManager::OnCreate() {
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  m.ChangeEquippedItem.SetTryer({this, &EquipmentManager::TryEquip});
  m.ChangeEquippedItem.AddListener({this, &EquipmentManager::OnEquip});
  m.AttackOnce.SetTryer({this, &EquipmentManager::TryAttack});
  m.AttackContinuously.SetTryer({this, &EquipmentManager::TryAttack});
  m.Aim.AddStartTryer({this, &EquipmentManager::TryAim});
  m.Aim.AddStopTryer({this, &EquipmentManager::Allow});
  m.Aim.AddStartListener({this, &EquipmentManager::OnAimStart});
  m.Aim.AddStopListener({this, &EquipmentManager::OnAimStop});
  m.DestroyEquippedItem.SetTryer({this, &EquipmentManager::TryDestroyEquipped});
  m.IsCloseToAnObject.AddChangeListener({this, &EquipmentManager::OnCloseChanged});
  hub->Death.AddListener({this, &EquipmentManager::OnDeath});
  hooked_ = hub;
}

void EquipmentManager::OnStart() {
  inventory_ = InventoryManager::Instance();
  if (inventory_) inventory_->ItemsChanged.AddListener({this, &EquipmentManager::OnItemsChanged});
}

void EquipmentManager::OnDestroy() {
  if (inventory_)
    inventory_->ItemsChanged.RemoveListener({this, &EquipmentManager::OnItemsChanged});
  if (!hooked_) return;
  PlayerMembers& m = hooked_->members();
  m.ChangeEquippedItem.RemoveTryer({this, &EquipmentManager::TryEquip});
  m.ChangeEquippedItem.RemoveListener({this, &EquipmentManager::OnEquip});
  m.AttackOnce.RemoveTryer({this, &EquipmentManager::TryAttack});
  m.AttackContinuously.RemoveTryer({this, &EquipmentManager::TryAttack});
  m.Aim.RemoveStartTryer({this, &EquipmentManager::TryAim});
  m.Aim.RemoveStopTryer({this, &EquipmentManager::Allow});
  m.Aim.RemoveStartListener({this, &EquipmentManager::OnAimStart});
  m.Aim.RemoveStopListener({this, &EquipmentManager::OnAimStop});
  m.DestroyEquippedItem.RemoveTryer({this, &EquipmentManager::TryDestroyEquipped});
  m.IsCloseToAnObject.RemoveChangeListener({this, &EquipmentManager::OnCloseChanged});
  hooked_->Death.RemoveListener({this, &EquipmentManager::OnDeath});
}

bool EquipmentManager::CanAct() {
  if (!hooked_ || !hooked_->Alive()) return false;
  PlayerMembers& m = hooked_->members();
  return !m.Sleep.Active() && !m.SelectBuildable.Active();
}

bool EquipmentManager::TryEquip(ItemRef& item, bool&) {
  if (!hooked_ || !hooked_->Alive() || hooked_->members().Sleep.Active()) return false;
  return !item || item->Definition().Hand.Use != HandUse::None;
}

void EquipmentManager::OnEquip(const ItemRef& item, const bool&) {
  PlayerMembers& m = hooked_->members();
  if (m.EquippedItem.Get() == item) return;
  m.Aim.ForceStop();
  m.EquippedItem.Set(item);
}

bool EquipmentManager::TryAttack() {
  if (!CanAct()) return false;
  const ItemRef item = hooked_->members().EquippedItem.Get();
  if (!item) return false;
  const double now = engine().time().time;
  if (now < next_use_) return false;
  next_use_ = now + std::max(0.05f, item->Definition().Hand.UseInterval);
  return Use(*item);
}

bool EquipmentManager::Use(ItemInstance& item) {
  const ItemDefinition& def = item.Definition();
  switch (def.Hand.Use) {
    case HandUse::Food: {
      ApplyConsumable(*hooked_, def.Consumable);
      Play(eatSounds);
      last_use_ = UseResult::Ate;
      hooked_->members().DestroyEquippedItem.Try();
      return true;
    }
    case HandUse::Tool:
    case HandUse::Melee:
      return Strike(def);
    case HandUse::Ranged:
      return Shoot(def);
    case HandUse::None:
      return false;
  }
  return false;
}

bool EquipmentManager::Cast(float range, float spread_degrees, engine::RaycastHit* hit) {
  const engine::GameObject& view = viewCamera ? *viewCamera : gameObject();
  engine::Vec3 dir = view.transform().forward();
  if (spread_degrees > 0) {
    engine::Random& r = engine().random();
    const engine::Quat off = engine::FromEuler(r.Range(-spread_degrees, spread_degrees),
                                               r.Range(-spread_degrees, spread_degrees));
    dir = view.transform().rotation() * (off * engine::kForward);
  }
  return engine().physics().Raycast(view.transform().position(), dir, range, hit, hitMask);
}

bool EquipmentManager::Strike(const ItemDefinition& def) {
  Play(swingSounds);
  engine::RaycastHit hit;
  if (!Cast(def.Hand.Range, 0.f, &hit) || !hit.object()) {
    last_use_ = UseResult::Missed;
    return true;
  }
  engine::GameObject& target = *hit.object();
  if (auto* source = target.GetComponentInParent<Gatherable>();
      source && def.Hand.Use == HandUse::Tool &&
      std::find(def.Hand.Gathers.begin(), def.Hand.Gathers.end(), source->resourceKind) !=
          def.Hand.Gathers.end()) {
    const int amount = source->Hit(def.Hand.GatherAmount);
    if (amount > 0 && inventory_) inventory_->AddItem(source->itemName, amount);
    last_gathered_ = source->itemName;
    last_use_ = UseResult::Gathered;
    Play(hitSounds);
    return true;
  }
  if (auto* entity = target.GetComponentInParent<EntityEventHub>();
      entity && entity != hooked_.get()) {
    HealthChangeData change;
    change.Delta = -def.Hand.Damage;
    change.Damager = hooked_.get();
    change.HitPoint = hit.point;
    change.HitDirection = glm::normalize(hit.point - transform().position());
    change.HitImpulse = def.Hand.Damage;
    change.HitCollider = hit.collider;
    entity->ChangeHealth.Try(change);
    last_use_ = UseResult::Hit;
    Play(hitSounds);
    return true;
  }
  if (HurtWithoutHub(target, hit, def.Hand.Damage)) {
    last_use_ = UseResult::Hit;
    Play(hitSounds);
    return true;
  }
  last_use_ = UseResult::Missed;
  return true;
}

bool EquipmentManager::Shoot(const ItemDefinition& def) {
  if (!def.Hand.Ammo.empty() && (!inventory_ || inventory_->RemoveItem(def.Hand.Ammo, 1) == 0)) {
    last_use_ = UseResult::NoAmmo;
    return false;
  }
  Play(shotSounds);
  const float spread = hooked_->members().Aim.Active() ? def.Hand.Spread * 0.5f : def.Hand.Spread;
  engine::RaycastHit hit;
  last_use_ = UseResult::Shot;
  if (!Cast(def.Hand.Range, spread, &hit) || !hit.object()) return true;
  if (auto* entity = hit.object()->GetComponentInParent<EntityEventHub>();
      entity && entity != hooked_.get()) {
    HealthChangeData change;
    change.Delta = -def.Hand.Damage;
    change.Damager = hooked_.get();
    change.HitPoint = hit.point;
    change.HitDirection = glm::normalize(hit.point - transform().position());
    change.HitImpulse = def.Hand.Damage;
    change.HitCollider = hit.collider;
    entity->ChangeHealth.Try(change);
  } else {
    HurtWithoutHub(*hit.object(), hit, def.Hand.Damage);
  }
  return true;
}

bool EquipmentManager::HurtWithoutHub(engine::GameObject& target, const engine::RaycastHit& hit,
                                      float damage) {
  // A creature of another kit has no hub: its engine::Damageable takes the blow.
  if (target.GetComponentInParent<EntityEventHub>()) return false;
  auto* other = target.GetComponentInParent<engine::Damageable>();
  if (!other) return false;
  engine::DamageInfo info;
  info.amount = damage;
  info.point = hit.point;
  info.direction = glm::normalize(hit.point - transform().position());
  info.impulse = damage;
  info.source = &gameObject();
  other->ReceiveDamage(info);
  return true;
}

bool EquipmentManager::TryAim() {
  if (!CanAct()) return false;
  PlayerMembers& m = hooked_->members();
  const ItemRef item = m.EquippedItem.Get();
  return item && item->Definition().Hand.Use == HandUse::Ranged && !m.IsCloseToAnObject.Get();
}

void EquipmentManager::OnAimStart() {
  PlayerMembers& m = hooked_->members();
  const ItemRef item = m.EquippedItem.Get();
  m.MovementSpeedFactor.Set(item ? item->Definition().Hand.AimSpeedFactor : 1.f);
}

void EquipmentManager::OnAimStop() {
  hooked_->members().MovementSpeedFactor.Set(1.f);
}

bool EquipmentManager::TryDestroyEquipped() {
  PlayerMembers& m = hooked_->members();
  const ItemRef item = m.EquippedItem.Get();
  if (!item) return false;
  ItemCell* cell = inventory_ ? inventory_->FindCellOf(item.get()) : nullptr;
  if (!cell) {
    m.EquippedItem.Set(nullptr);
    return true;
  }
  int removed = 0;
  cell->RemoveFromStack(1, removed);
  return removed > 0;
}

void EquipmentManager::OnCloseChanged() {
  if (hooked_ && hooked_->members().IsCloseToAnObject.Get()) hooked_->members().Aim.ForceStop();
}

void EquipmentManager::OnItemsChanged(ItemCell* const&) {
  PlayerMembers& m = hooked_->members();
  const ItemRef item = m.EquippedItem.Get();
  // The stack in hand was used up, dropped or moved out of the player's collections.
  if (item && (!inventory_ || !inventory_->FindCellOf(item.get()))) {
    m.Aim.ForceStop();
    m.EquippedItem.Set(nullptr);
  }
}

void EquipmentManager::OnDeath() {
  PlayerMembers& m = hooked_->members();
  m.Aim.ForceStop();
  if (m.EquippedItem.Get()) m.EquippedItem.Set(nullptr);
}

void EquipmentManager::Play(const SoundBank& bank) {
  bank.Play(engine().random(), audioSource.get());
}

}  // namespace survival_kit
