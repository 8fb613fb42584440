#include "kits/fps/prefabs.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "kits/fps/camera_control.h"
#include "kits/fps/first_person_look.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/layers.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/npc_hostile.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_pivot.h"
#include "kits/fps/weapon_unit.h"
#include "platform/clips.h"

namespace fps {

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;

GameObject& Shape(engine::Scene& scene, GameObject& parent, const std::string& name,
                  MeshRenderer::Shape shape, const Vec3& size, const Vec3& at, engine::Color color,
                  bool emissive = false) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.layer = parent.layer;
  o.transform().SetLocalPosition(at);
  o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.emissive = emissive;
  });
  return o;
}

engine::Color Shade(engine::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

WeaponSpec PistolSpec() {
  WeaponSpec s;
  s.name = "Pistol";
  s.semiAuto = true;
  s.damage = 34;
  s.fireRate = 0.3f;
  s.range = 50;
  s.shotSpread = 0.5f;
  s.bulletsPerMag = 12;
  s.reserve = 48;
  s.maxAmmo = 96;
  s.reloadTime = 1.1f;
  s.fireClip = platform::clips::kShotPistol;
  s.color = {0.2f, 0.2f, 0.22f, 1};
  return s;
}

WeaponSpec RifleSpec() {
  WeaponSpec s;
  s.name = "Rifle";
  s.semiAuto = false;
  s.damage = 20;
  s.fireRate = 0.1f;
  s.range = 120;
  s.shotSpread = 1.f;
  s.bulletsPerMag = 30;
  s.reserve = 120;
  s.maxAmmo = 240;
  s.reloadTime = 1.8f;
  s.fireClip = platform::clips::kShotRifle;
  s.color = {0.28f, 0.3f, 0.22f, 1};
  return s;
}

WeaponUnit& BuildWeapon(engine::Scene& scene, GameObject& pivot, const WeaponSpec& desc) {
  GameObject& root = scene.CreateObject(desc.name, &pivot);
  root.layer = kIgnoreRaycastLayer;
  const bool rifle = !desc.semiAuto;
  const float length = rifle ? 0.75f : 0.22f;
  Shape(scene, root, desc.name + "Body", MeshRenderer::Shape::Box, {0.06f, 0.08f, length},
        {0, 0, length * 0.5f}, desc.color);
  Shape(scene, root, desc.name + "Barrel", MeshRenderer::Shape::Cylinder,
        {0.03f, rifle ? 0.35f : 0.08f, 0.03f}, {0, 0.02f, length + (rifle ? 0.17f : 0.04f)},
        Shade(desc.color, 0.6f))
      .transform()
      .SetLocalRotation(engine::FromEuler(90, 0));
  Shape(scene, root, desc.name + "Grip", MeshRenderer::Shape::Box, {0.05f, 0.12f, 0.06f},
        {0, -0.08f, rifle ? 0.2f : 0.04f}, Shade(desc.color, 0.8f));
  if (rifle) {
    Shape(scene, root, desc.name + "Stock", MeshRenderer::Shape::Box, {0.05f, 0.1f, 0.25f},
          {0, -0.02f, -0.1f}, Shade(desc.color, 1.3f));
    Shape(scene, root, desc.name + "Magazine", MeshRenderer::Shape::Box, {0.04f, 0.16f, 0.07f},
          {0, -0.1f, 0.42f}, Shade(desc.color, 0.5f));
  }
  GameObject& muzzle = scene.CreateObject(desc.name + "Muzzle", &root);
  muzzle.transform().SetLocalPosition({0, 0.02f, length + (rifle ? 0.35f : 0.08f)});

  auto& audio = root.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.spatialBlend = 0; });
  return root.AddComponentWith<WeaponUnit>([&](WeaponUnit& w) {
    w.weaponName = desc.name;
    w.semiAuto = desc.semiAuto;
    w.damage = desc.damage;
    w.fireRate = desc.fireRate;
    w.range = desc.range;
    w.projectileCount = desc.projectileCount;
    w.shotSpread = desc.shotSpread;
    w.bulletsPerMag = desc.bulletsPerMag;
    w.bulletsLeft = desc.bulletsPerMag;
    w.ammo = desc.reserve;
    w.maxAmmo = desc.maxAmmo;
    w.reloadTime = desc.reloadTime;
    if (!desc.fireClip.empty()) w.fireClip = desc.fireClip;
    w.muzzle = &muzzle;
    w.audioSource = &audio;
  });
}

GameObject& BuildPlayer(engine::Scene& scene, const PlayerLook& look) {
  GameObject& root = scene.CreateObject(look.name);
  root.tag = "Player";
  root.layer = kPlayerLayer;
  root.AddComponent<engine::CharacterController>();
  auto& player = root.AddComponentWith<FirstPersonPlayer>([&](FirstPersonPlayer& p) {
    p.hitPoints = look.hitPoints;
    p.maximumHitPoints = look.hitPoints;
  });
  root.AddComponent<FirstPersonMovement>();

  GameObject& body = Shape(scene, root, "PlayerBody", MeshRenderer::Shape::Capsule,
                           {0.8f, 1.8f, 0.8f}, {0, 0.9f, 0}, look.body);
  body.GetComponent<MeshRenderer>()->material = look.material;

  GameObject& cam = scene.CreateObject("MainCamera", &root);
  cam.tag = "MainCamera";
  cam.layer = kPlayerLayer;
  cam.transform().SetLocalPosition({0, 1.6f, 0});
  cam.AddComponent<engine::Camera>();
  cam.AddComponentWith<CameraControl>([&](CameraControl& c) { c.playerObj = &root; });
  GameObject& fx = scene.CreateObject("PlayerFX", &cam);
  // The player's own cries: pain, death, drowning.
  player.otherfx = &fx.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.bus = platform::AudioBus::Voice; });

  root.AddComponentWith<FirstPersonLook>([&](FirstPersonLook& l) { l.cameraObject = &cam; });

  GameObject& pivot = scene.CreateObject("WeaponPivot", &cam);
  pivot.layer = kIgnoreRaycastLayer;
  pivot.transform().SetLocalPosition({0.22f, -0.22f, 0.35f});
  pivot.AddComponent<WeaponPivot>();
  WeaponUnit& pistol = BuildWeapon(scene, pivot, PistolSpec());
  WeaponUnit& rifle = BuildWeapon(scene, pivot, RifleSpec());
  root.AddComponentWith<WeaponInventory>([&](WeaponInventory& inv) {
    inv.weapons = {&pistol, &rifle};
    inv.currentWeapon = 0;
  });
  return root;
}

GameObject& BuildNpc(engine::Scene& scene, const NpcSpec& desc) {
  GameObject& root = scene.CreateObject(desc.name);
  root.tag = "NPC";
  root.layer = kNpcLayer;
  root.transform().SetLocalScale({desc.scale, desc.scale, desc.scale});
  root.AddComponentWith<engine::CharacterController>([](engine::CharacterController& c) {
    c.radius = 0.45f;
    c.height = 1.8f;
  });
  auto& voice = root.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.spatialBlend = 1; });
  root.AddComponentWith<NpcDamage>([&](NpcDamage& d) {
    d.hitPoints = desc.hitPoints;
    d.audioSource = &voice;
  });
  root.AddComponentWith<NpcHostile>([&](NpcHostile& h) {
    h.moveSpeed = desc.moveSpeed;
    h.attackDamage = desc.attackDamage;
    h.attackRange = desc.attackRange;
    h.attackInterval = desc.attackInterval;
    h.detectRange = desc.detectRange;
  });

  // A hunched body, a head with glowing eyes and long arms: nothing like the player.
  Shape(scene, root, desc.name + "Body", MeshRenderer::Shape::Capsule, {0.9f, 1.4f, 0.7f},
        {0, 0.75f, 0}, desc.skin);
  Shape(scene, root, desc.name + "Head", MeshRenderer::Shape::Sphere, {0.5f, 0.5f, 0.5f},
        {0, 1.55f, 0.12f}, Shade(desc.skin, 0.8f));
  Shape(scene, root, desc.name + "EyeL", MeshRenderer::Shape::Sphere, {0.1f, 0.1f, 0.1f},
        {-0.1f, 1.6f, 0.35f}, desc.eyes, true);
  Shape(scene, root, desc.name + "EyeR", MeshRenderer::Shape::Sphere, {0.1f, 0.1f, 0.1f},
        {0.1f, 1.6f, 0.35f}, desc.eyes, true);
  Shape(scene, root, desc.name + "ArmL", MeshRenderer::Shape::Capsule, {0.18f, 1.0f, 0.18f},
        {-0.55f, 0.85f, 0.15f}, Shade(desc.skin, 0.9f));
  Shape(scene, root, desc.name + "ArmR", MeshRenderer::Shape::Capsule, {0.18f, 1.0f, 0.18f},
        {0.55f, 0.85f, 0.15f}, Shade(desc.skin, 0.9f));
  return root;
}

engine::Prefab PlayerPrefab(PlayerLook look) {
  return [look = std::move(look)](engine::Scene& scene) -> GameObject& {
    return BuildPlayer(scene, look);
  };
}

engine::Prefab NpcPrefab(NpcSpec desc) {
  return [desc = std::move(desc)](engine::Scene& scene) -> GameObject& {
    return BuildNpc(scene, desc);
  };
}

std::vector<GameObject*> GunParts(GameObject& player) {
  std::vector<GameObject*> parts;
  auto* inventory = player.GetComponent<WeaponInventory>();
  if (!inventory) return parts;
  for (auto& ref : inventory->weapons)
    if (WeaponUnit* w = ref.get())
      for (GameObject* part : w->gameObject().children())
        if (part->GetComponent<MeshRenderer>()) parts.push_back(part);
  return parts;
}

GameObject* PlayerCamera(GameObject& player) {
  auto* look = player.GetComponent<FirstPersonLook>();
  return look ? look->cameraObject.get() : nullptr;
}

}  // namespace fps
