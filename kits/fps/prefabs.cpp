#include "kits/fps/prefabs.h"

#include "engine/audio.h"
#include "engine/hit_flash.h"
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
#include "kits/fps/weapon_motion.h"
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
  // The gun's own model: its frame takes the character's material (GunParts), the rest keeps
  // its steel, polymer and wood.
  const auto part = [&](const std::string& name, const char* model,
                        GameObject& parent) -> GameObject& {
    GameObject& o =
        Shape(scene, parent, name, MeshRenderer::Shape::Model, {1, 1, 1}, {0, 0, 0}, desc.color);
    auto* r = o.GetComponent<MeshRenderer>();
    r->model = model;
    r->viewModel = true;
    r->castShadows = false;
    return o;
  };
  part(desc.name + "Body", rifle ? "rifle" : "pistol", root);
  GameObject& magazine = part(desc.name + "Magazine", rifle ? "rifle_mag" : "pistol_mag", root);
  GameObject& hands = scene.CreateObject("Hands", &root);
  hands.layer = root.layer;
  part(desc.name + "Hands", rifle ? "hands_rifle" : "hands_pistol", hands)
      .GetComponent<MeshRenderer>()
      ->color = {0.3f, 0.36f, 0.25f, 1};

  GameObject& muzzle = scene.CreateObject(desc.name + "Muzzle", &root);
  muzzle.layer = root.layer;
  muzzle.transform().SetLocalPosition(rifle ? Vec3{0, 0.05f, 0.69f} : Vec3{0, 0.062f, 0.195f});
  // The flash: a bright star of three cones and a core, on for a moment after each shot.
  GameObject& flash = scene.CreateObject(desc.name + "MuzzleFlash", &muzzle);
  flash.layer = root.layer;
  const float size = rifle ? 1.6f : 1.4f;
  const auto flame = [&](const Vec3& scale, const Vec3& at, const Vec3& euler, engine::Color c,
                         float glow) {
    GameObject& o = Shape(scene, flash, desc.name + "Flame", MeshRenderer::Shape::Cone,
                          scale * size, at * size, c, true);
    o.transform().SetLocalRotation(engine::FromEuler(euler.x, euler.y, euler.z));
    auto* r = o.GetComponent<MeshRenderer>();
    r->viewModel = true;
    r->castShadows = false;
    r->glow = glow;
  };
  flame({0.05f, 0.16f, 0.05f}, {0, 0, 0.07f}, {90, 0, 0}, {1.f, 0.78f, 0.35f, 1}, 3.f);
  flame({0.035f, 0.09f, 0.035f}, {0.03f, 0, 0.02f}, {90, 60, 0}, {1.f, 0.6f, 0.2f, 1}, 2.5f);
  flame({0.035f, 0.09f, 0.035f}, {-0.03f, 0, 0.02f}, {90, -60, 0}, {1.f, 0.6f, 0.2f, 1}, 2.5f);
  flame({0.05f, 0.05f, 0.05f}, {0, 0, 0.0f}, {0, 0, 0}, {1.f, 0.95f, 0.7f, 1}, 3.5f);
  flash.SetActive(false);

  root.AddComponentWith<WeaponMotion>([&](WeaponMotion& m) {
    m.magazine = &magazine;
    m.flash = &flash;
    // Low on the right, pointing at the middle of the view.
    m.restPosition = rifle ? Vec3{-0.06f, 0.065f, 0.08f} : Vec3{-0.05f, 0.075f, 0.12f};
    m.restAngles = rifle ? Vec3{-1.5f, -3.f, 0} : Vec3{-2.f, -5.f, 0};
    m.kick = rifle ? 0.7f : 1.f;
  });

  auto& audio = root.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.spatialBlend = 0; });
  WeaponUnit& unit = root.AddComponentWith<WeaponUnit>([&](WeaponUnit& w) {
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
  root.GetComponent<WeaponMotion>()->weapon = &unit;
  return unit;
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
  // The eye is inside it: its shadow would only be a blot at the player's feet.
  body.GetComponent<MeshRenderer>()->castShadows = false;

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
  // The sleeves are the character's own.
  for (WeaponUnit* w : {&pistol, &rifle})
    for (GameObject* part : w->gameObject().children())
      if (part->name() == "Hands")
        for (GameObject* h : part->children())
          if (auto* r = h->GetComponent<MeshRenderer>()) {
            r->color = look.body;
            r->material = look.material;
          }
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
  // A hit lights the whole body for a moment.
  root.AddComponent<engine::HitFlash>();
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
