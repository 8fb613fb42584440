#include "survival/survivor.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/crafting/craft_queue.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/player/equipment_manager.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/player/input_handler.h"
#include "kits/survival/player/look_controller.h"
#include "kits/survival/player/movement_controller.h"
#include "kits/survival/player/player_stats.h"
#include "kits/survival/player/sleep_handler.h"
#include "kits/survival/presentation/ragdoll_rig.h"
#include "kits/survival/vitals/player_vitals.h"
#include "platform/clips.h"
#include "survival/character_equipment.h"
#include "survival/hand_item_view.h"
#include "survival/hud_widgets.h"
#include "survival/player_death_handler.h"
#include "survival/player_event_handler.h"
#include "survival/queue_element.h"
#include "survival/raycast_manager.h"
#include "survival/survivor_input.h"

namespace survival {

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;

GameObject& Shape(engine::Scene& scene, GameObject& parent, const std::string& name,
                  MeshRenderer::Shape shape, const Vec3& size, const Vec3& at,
                  engine::Color color) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.layer = parent.layer;
  o.transform().SetLocalPosition(at);
  o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.color = color;
  });
  return o;
}

// Where a worn item sits on the body, and its shape.
struct Fit {
  Vec3 at, size;
  engine::Color color;
};
Fit FitFor(survival_kit::EquipmentSlot slot) {
  switch (slot) {
    case survival_kit::EquipmentSlot::Head:
      return {{0, 1.78f, 0}, {0.34f, 0.14f, 0.34f}, {0.55f, 0.3f, 0.2f, 1}};
    case survival_kit::EquipmentSlot::Torso:
      return {{0, 1.07f, -0.04f}, {0.56f, 0.58f, 0.36f}, {0.3f, 0.42f, 0.25f, 1}};
    case survival_kit::EquipmentSlot::Legs:
      return {{0, 0.55f, 0}, {0.46f, 0.72f, 0.3f}, {0.25f, 0.3f, 0.45f, 1}};
    case survival_kit::EquipmentSlot::Feet:
      return {{0, 0.08f, 0.03f}, {0.46f, 0.16f, 0.38f}, {0.3f, 0.22f, 0.15f, 1}};
    case survival_kit::EquipmentSlot::None:
      break;
  }
  return {{0, 1, 0}, {0.3f, 0.3f, 0.3f}, {0.5f, 0.5f, 0.5f, 1}};
}

// A widget of a crafting queue's row: hidden until the crafting page shows the queue (the page
// lays the rows out).
template <class T>
T& RowWidget(engine::Scene& scene, GameObject& row, const std::string& name, int above) {
  auto& w = scene.CreateObject(name, &row).AddComponent<T>();
  w.order = hud::kWindowOrder + 4 + above;
  w.SetEnabled(false);
  return w;
}

}  // namespace

engine::Prefab QueueRowPrefab() {
  return [](engine::Scene& scene) -> GameObject& {
    GameObject& row = scene.CreateObject("QueueRow");
    auto& frame = RowWidget<engine::UiPanel>(scene, row, "RowFrame", 0);
    frame.color = hud::colors::kCell;
    RowWidget<engine::UiPanel>(scene, row, "RowTrack", 1).color = {0.05f, 0.05f, 0.05f, 0.9f};
    auto& iconImage = RowWidget<engine::UiImage>(scene, row, "m_Icon", 1);
    RowWidget<engine::UiText>(scene, row, "RowName", 2);
    auto& text = RowWidget<engine::UiText>(scene, row, "m_RemainedTime", 2);
    auto& fill = RowWidget<engine::UiImage>(scene, row, "m_ProgressBar", 2);
    auto& cancel = RowWidget<engine::UiButton>(scene, row, "CancelCrafting", 2);
    cancel.sprite = "close";
    cancel.color = hud::colors::kBad;
    auto& element = row.AddComponentWith<QueueElement>([&](QueueElement& e) {
      e.m_Icon = &iconImage;
      e.m_RemainedTime = &text;
      e.m_ProgressBar = &fill;
    });
    cancel.onClick = [ref = engine::Ref<QueueElement>(element)] {
      if (QueueElement* e = ref.get()) e->CancelCrafting();
    };
    return row;
  };
}

GameObject& BuildSurvivor(engine::Scene& scene, const SurvivorSetup& setup) {
  GameObject& root = scene.CreateObject(setup.name);
  root.tag = "Player";
  root.layer = kSurvivorLayer;
  const uint32_t world = engine::kAllLayers & ~engine::LayerBit(kSurvivorLayer) &
                         ~engine::LayerBit(kIgnoreRaycastLayer) & ~engine::LayerBit(kRagdollLayer);

  auto& hub = root.AddComponent<PlayerEventHandler>();
  (void)hub;
  root.AddComponentWith<engine::CharacterController>([](engine::CharacterController& c) {
    c.radius = 0.35f;
    c.height = 1.8f;
  });

  GameObject& body = scene.CreateObject("Body", &root);
  body.layer = kSurvivorLayer;
  // The torso stops below the eyes, so looking down at the ground ahead sees past it.
  GameObject& torso = Shape(scene, body, "Torso", MeshRenderer::Shape::Box, {0.5f, 0.55f, 0.3f},
                            {0, 1.08f, -0.04f}, setup.body);
  GameObject& head = Shape(scene, body, "Head", MeshRenderer::Shape::Sphere, {0.3f, 0.3f, 0.3f},
                           {0, 1.68f, 0}, setup.body);
  GameObject& left = Shape(scene, body, "LeftLeg", MeshRenderer::Shape::Box, {0.18f, 0.9f, 0.2f},
                           {-0.12f, 0.45f, 0}, setup.body);
  GameObject& right = Shape(scene, body, "RightLeg", MeshRenderer::Shape::Box, {0.18f, 0.9f, 0.2f},
                            {0.12f, 0.45f, 0}, setup.body);
  GameObject& underwear = Shape(scene, root, "Underwear", MeshRenderer::Shape::Box,
                                {0.52f, 0.22f, 0.32f}, {0, 0.88f, 0}, {0.9f, 0.9f, 0.92f, 1});

  std::vector<EquipmentPiece> pieces;
  if (setup.items)
    for (const auto& item : setup.items->Items) {
      if (item->Slot == survival_kit::EquipmentSlot::None) continue;
      const Fit fit = FitFor(item->Slot);
      GameObject& piece = Shape(scene, root, "Clothing[" + item->Name + "]",
                                MeshRenderer::Shape::Box, fit.size, fit.at, fit.color);
      piece.SetActive(false);
      pieces.emplace_back(item->Name, engine::Ref<GameObject>(&piece));
    }

  GameObject& camera = scene.CreateObject("MainCamera", &root);
  camera.tag = "MainCamera";
  camera.layer = kSurvivorLayer;
  camera.transform().SetLocalPosition({0, 1.6f, 0});
  auto& view = camera.AddComponent<engine::Camera>();
  GameObject& hand = scene.CreateObject("Hand", &camera);
  hand.layer = kSurvivorLayer;
  hand.AddComponent<HandItemView>();

  GameObject& audio = scene.CreateObject("DeathAudio", &root);
  auto& deathSource = audio.AddComponent<engine::AudioSource>();

  auto& vitals = root.AddComponent<survival_kit::PlayerVitals>();
  setup.vitals.ApplyTo(vitals);
  // Before the input handler, which reads what it fills in the same frame.
  engine::Component* controls = nullptr;
  if (setup.readsInputActions) controls = &root.AddComponent<SurvivorInput>();
  auto& input = root.AddComponent<survival_kit::PlayerInputHandler>();
  auto& movement = root.AddComponentWith<survival_kit::MovementController>(
      [&](survival_kit::MovementController& m) {
        setup.vitals.ApplyTo(m);
        m.cameraObject = &camera;
      });
  auto& look = root.AddComponentWith<survival_kit::LookController>(
      [&](survival_kit::LookController& l) { l.cameraObject = &camera; });
  root.AddComponent<survival_kit::SleepHandler>();
  auto& equipment =
      root.AddComponentWith<survival_kit::EquipmentManager>([&](survival_kit::EquipmentManager& e) {
        e.viewCamera = &camera;
        e.hitMask = world;
        e.audioSource = &deathSource;
        e.swingSounds.clips = {std::string(platform::clips::kSwing)};
        e.hitSounds.clips = {std::string(platform::clips::kHit)};
        e.shotSounds.clips = {std::string(platform::clips::kBowShot)};
        e.eatSounds.clips = {std::string(platform::clips::kEat)};
      });
  auto& hotbar = root.AddComponent<survival_kit::Hotbar>();
  root.AddComponent<survival_kit::PlayerStats>();
  auto& building =
      root.AddComponentWith<survival_kit::BuildingWheel>([&](survival_kit::BuildingWheel& b) {
        b.pieces = setup.pieces;
        b.viewCamera = &camera;
        b.placeMask = world;
      });
  root.AddComponentWith<survival_kit::InventoryManager>([&](survival_kit::InventoryManager& inv) {
    inv.catalog = setup.items;
    inv.inventorySlots = setup.grid.m_InventorySlots;
    inv.hotbarSlots = setup.grid.m_HotbarSlots;
  });
  auto& ray = root.AddComponentWith<RaycastManager>([&](RaycastManager& r) {
    r.m_WorldCamera = &view;
    r.m_LayerMask = world;
  });
  auto& rig = root.AddComponentWith<survival_kit::RagdollRig>([&](survival_kit::RagdollRig& r) {
    r.bones = {&torso, &head, &left, &right};
    r.ragdollLayer = kRagdollLayer;
  });
  root.AddComponentWith<PlayerDeathHandler>([&](PlayerDeathHandler& d) {
    d.m_Camera = &camera;
    d.m_AudioSource = &deathSource;
    d.m_DeathAudio.clips = {"death"};
    d.m_BehavioursToDisable = {&input, &movement, &look, &equipment, &hotbar, &building, &ray};
    if (controls) d.m_BehavioursToDisable.emplace_back(controls);
    d.m_EnableRagdoll = true;
    d.m_Ragdoll = &rig;
  });
  root.AddComponentWith<CharacterEquipment>([&](CharacterEquipment& c) {
    c.m_EquipmentPieces = pieces;
    c.m_Underwear = &underwear;
  });
  root.AddComponentWith<StartupItems>([&](StartupItems& s) {
    s.m_InventoryItems = setup.startingItems.Inventory;
    s.m_HotbarItems = setup.startingItems.Hotbar;
  });

  GameObject& queue = scene.CreateObject("CraftQueue", &root);
  queue.AddComponentWith<survival_kit::CraftQueue>(
      [](survival_kit::CraftQueue& q) { q.rowTemplate = QueueRowPrefab(); });
  return root;
}

engine::Prefab SurvivorPrefab(SurvivorSetup setup) {
  return [setup = std::move(setup)](engine::Scene& scene) -> GameObject& {
    return BuildSurvivor(scene, setup);
  };
}

}  // namespace survival
