#include "kits/survival/building/placed_piece.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "kits/survival/world/crafting_station.h"
#include "kits/survival/world/sleep_spot.h"

namespace survival_kit {

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;

GameObject& Part(engine::Scene& scene, GameObject& parent, const std::string& name,
                 MeshRenderer::Shape shape, const Vec3& size, const Vec3& at, engine::Color color,
                 bool emissive = false) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.emissive = emissive;
  });
  return o;
}

}  // namespace

GameObject& BuildPlacedPiece(engine::Scene& scene, const BuildPiece& piece, const Vec3& position,
                             float yaw) {
  GameObject& root = scene.CreateObject(piece.Name);
  root.transform().SetLocalPosition(position);
  root.transform().SetLocalRotation(engine::FromEuler(0, yaw));
  const Vec3 s = piece.Size;
  root.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.size = s;
    c.center = {0, s.y / 2, 0};
  });
  const engine::Color c = piece.Color;
  switch (piece.Kind) {
    case BuildKind::Campfire: {
      Part(scene, root, "Stones", MeshRenderer::Shape::Cylinder, {s.x, s.y * 0.4f, s.z},
           {0, s.y * 0.2f, 0}, {0.45f, 0.45f, 0.47f, 1});
      Part(scene, root, "Logs", MeshRenderer::Shape::Box, {s.x * 0.8f, s.y * 0.2f, s.z * 0.2f},
           {0, s.y * 0.35f, 0}, c);
      Part(scene, root, "Flame", MeshRenderer::Shape::Cone, {s.x * 0.5f, s.y, s.z * 0.5f},
           {0, s.y * 0.8f, 0}, {1.f, 0.55f, 0.1f, 1}, true);
      root.AddComponentWith<CraftingStation>([](CraftingStation& st) {
        st.InteractionText = "Cook";
        st.category = "Food";
      });
      break;
    }
    case BuildKind::SleepingBag: {
      Part(scene, root, "Bag", MeshRenderer::Shape::Box, s, {0, s.y / 2, 0}, c);
      Part(scene, root, "Pillow", MeshRenderer::Shape::Box, {s.x * 0.8f, s.y, s.z * 0.2f},
           {0, s.y * 0.7f, s.z * 0.38f}, {0.9f, 0.9f, 0.85f, 1});
      root.AddComponentWith<SleepSpot>([&](SleepSpot& spot) {
        spot.spawnOffset = {s.x / 2 + 0.6f, 0, 0};
      });
      break;
    }
    case BuildKind::Wall:
    case BuildKind::Floor:
    case BuildKind::Other:
      Part(scene, root, "Shape", MeshRenderer::Shape::Box, s, {0, s.y / 2, 0}, c);
      break;
  }
  return root;
}

}  // namespace survival_kit
