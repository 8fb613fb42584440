#pragma once
// One weapon: a magazine, a reserve, a fire rate, a reload, and one or more projectiles a shot.
// Each projectile is a ray from the main camera along its forward direction turned by a random
// spread, limited to `range` and `bulletMask`; it passes every character on the layer of the one
// carrying the weapon (the root of the weapon's hierarchy). A hit damages the non-player
// character there; a projectile that reaches nothing calls the kit's out-of-range hook.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "kits/fps/layers.h"
#include "platform/clips.h"

namespace fps {

class WeaponUnit : public engine::Component {
 public:
  std::string weaponName = "Pistol";
  bool haveWeapon = true;  // owned by the player; the weapon set skips the others
  bool semiAuto = true;    // one shot per press of the trigger
  float damage = 20.f;
  float fireRate = 0.3f;  // seconds between shots
  float range = 60.f;
  // Creatures within this distance hear the shot (the engine's noise board).
  float shotNoiseRange = 40.f;
  int projectileCount = 1;
  float shotSpread = 0.6f;  // degrees off the camera's forward, at most
  // The carrier's steadiness: its spread is shotSpread x spreadScale, and each shot kicks its
  // view up by recoilDegrees (the carrier's FirstPersonLook, when it has one).
  float spreadScale = 1.f;
  float recoilDegrees = 0.f;
  int bulletsPerMag = 12;
  int bulletsLeft = 12;  // in the magazine
  int ammo = 48;         // in reserve
  int maxAmmo = 96;
  float reloadTime = 1.2f;
  uint32_t bulletMask = kBulletMask;
  // Where the projectiles' tracers start (the muzzle); the weapon's own object when empty.
  engine::Ref<engine::GameObject> muzzle;
  engine::Ref<engine::AudioSource> audioSource;
  std::string fireClip{platform::clips::kShotPistol};
  std::string reloadClip{platform::clips::kReload};
  std::string reloadDoneClip{platform::clips::kReloadDone};
  std::string emptyClip{platform::clips::kClick};

  void OnDisable() override;

  // Fires one shot if it can; an empty magazine starts a reload instead (or clicks when the
  // reserve is empty too). Returns whether a shot left.
  bool Fire();
  // Starts a reload when the magazine is not full and the reserve holds bullets.
  bool Reload();
  bool reloading() const { return reloading_; }
  // A full magazine and a full reserve.
  void FillAmmo();

  // What the last shot's projectiles aimed at (hit points, or 20 units along a miss).
  const std::vector<engine::Vec3>& lastAimPoints() const { return last_aims_; }
  int shotsFired() const { return shots_fired_; }

  // What the feedback reads (the HUD's markers, the gun's recoil and flash): game time of the
  // last shot, of the last hit on a creature and whether it killed, counts of hits and kills,
  // and how far a reload has come (0 .. 1; 0 while not reloading).
  double lastShotTime() const { return last_shot_time_; }
  double lastHitTime() const { return last_hit_time_; }
  bool lastHitKilled() const { return last_hit_killed_; }
  int hitsLanded() const { return hits_; }
  int killsLanded() const { return kills_; }
  float reloadProgress() const;

 private:
  engine::Routine ReloadRoutine();
  void FireProjectile();
  // The character carrying the weapon: the root of its hierarchy.
  engine::GameObject* Carrier() const;
  uint32_t ShotMask() const;
  void ShowTracer(const engine::Vec3& from, const engine::Vec3& to);

  bool reloading_ = false;
  double reload_started_ = 0;
  double last_shot_time_ = -1e9, last_hit_time_ = -1e9;
  bool last_hit_killed_ = false;
  int hits_ = 0, kills_ = 0;
  double next_fire_time_ = 0;
  int shots_fired_ = 0;
  std::vector<engine::Vec3> last_aims_;
};

}  // namespace fps
