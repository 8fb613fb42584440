#pragma once
// Ready-made characters and weapons of the kit, for scene builders.
//
// BuildPlayer makes the first-person player:
//   <name>            tag "Player", layer kPlayerLayer: CharacterController, FirstPersonPlayer,
//                     FirstPersonMovement, FirstPersonLook, WeaponInventory
//     PlayerBody      the body's shape
//     MainCamera      tag "MainCamera": the main Camera and CameraControl (naming the player)
//       PlayerFX      AudioSource: FirstPersonPlayer::otherfx
//       WeaponPivot   WeaponPivot
//         Pistol      WeaponUnit (in hand at start), with its parts
//         Rifle       WeaponUnit, with its parts
// The position is the player's feet. BuildNpc makes a hostile creature the same way (tag "NPC",
// layer kNpcLayer: CharacterController, NpcDamage, NpcHostile, an AudioSource, and its shapes).
//
// Built inside a scene builder or through Scene::Instantiate (PlayerPrefab, NpcPrefab), every
// component wakes with its fields in place.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"

namespace fps {

class WeaponUnit;

struct PlayerLook {
  std::string name = "Player";
  engine::Color body{0.2f, 0.45f, 0.85f, 1};
  std::string material;  // a named look for the body ("" uses the colour)
  float hitPoints = 100;
};

struct NpcSpec {
  std::string name = "Creature";
  engine::Color skin{0.55f, 0.12f, 0.1f, 1};
  engine::Color eyes{1.f, 0.85f, 0.1f, 1};
  float scale = 1.f;
  float hitPoints = 100.f;
  float moveSpeed = 3.f;
  float attackDamage = 8.f;
  float attackRange = 1.7f;
  float attackInterval = 1.f;
  float detectRange = 100.f;
};

struct WeaponSpec {
  std::string name;
  bool semiAuto = true;
  float damage = 20;
  float fireRate = 0.3f;
  float range = 60;
  int projectileCount = 1;
  float shotSpread = 0.5f;
  int bulletsPerMag = 12;
  int reserve = 48;
  int maxAmmo = 96;
  float reloadTime = 1.2f;
  std::string fireClip;
  engine::Color color{0.15f, 0.15f, 0.17f, 1};
};

// Semi-automatic, hard-hitting at short range.
WeaponSpec PistolSpec();
// Automatic, long range, lighter rounds.
WeaponSpec RifleSpec();

engine::GameObject& BuildPlayer(engine::Scene& scene, const PlayerLook& look = {});
engine::GameObject& BuildNpc(engine::Scene& scene, const NpcSpec& desc = {});
// A weapon with its parts under `pivot`, added to the player's weapon set by the caller.
WeaponUnit& BuildWeapon(engine::Scene& scene, engine::GameObject& pivot, const WeaponSpec& desc);

engine::Prefab PlayerPrefab(PlayerLook look = {});
engine::Prefab NpcPrefab(NpcSpec desc = {});

// The shapes of every weapon a player built by BuildPlayer carries (what takes a character's
// material on the guns).
std::vector<engine::GameObject*> GunParts(engine::GameObject& player);
// The player's main camera object (nullptr for other objects).
engine::GameObject* PlayerCamera(engine::GameObject& player);

}  // namespace fps
