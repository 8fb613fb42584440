/*
 * Turns one record of level content into a small tree of game objects with meshes, a box collider
 * and particles. BuildPiece makes the root, settles its size and branches on the kind; huts, fires
 * and trees have builders of their own. These work through the same few helpers: Part for a child
 * object, Mesh or Model for what is drawn, Solid for what blocks, Emitter for particles. A piece's
 * origin is at its foot, so a shape of height h is usually lifted by h / 2. Variety comes from a
 * hash of the position, not from stored state, so a level looks the same each time it is built.
 */
#include "game/gameplay/level_pieces.h"

#include "game/gameplay/beacon_look.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/game_object.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/gameplay/survival_spots.h"
#include "game/gameplay/survivor_character.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vec3;
using Shape = MeshRenderer::Shape;

constexpr float kPi = 3.14159265358979f;

constexpr Color kFlame{1.f, 0.55f, 0.12f, 1};
constexpr Color kFlameCore{1.f, 0.85f, 0.35f, 1};
constexpr Color kMarker{1.f, 0.78f, 0.2f, 0.55f};
constexpr Color kDoorDark{0.1f, 0.07f, 0.05f, 1};

// The size used where the content gives none. The switch has no default label, so a compiler can
// warn when a new kind is added without a size; the return after it covers a value outside the
// enum.
Vec3 DefaultSize(WorldKind kind) {
  switch (kind) {
    case WorldKind::Ground:
      return {120, 0.5f, 120};
    case WorldKind::Wall:
      return {10, 3, 0.6f};
    case WorldKind::Rock:
      return {2, 1.4f, 2};
    case WorldKind::Tree:
      return {3, 7, 3};
    case WorldKind::Hut:
      return {4, 3.5f, 4};
    case WorldKind::Crate:
      return {1, 1, 1};
    case WorldKind::Log:
      return {3, 0.5f, 0.5f};
    case WorldKind::Fire:
      return {1, 0.8f, 1};
    case WorldKind::Fence:
      return {6, 1.1f, 0.2f};
    case WorldKind::Sign:
      return {1, 1.9f, 0.2f};
  }
  return {1, 1, 1};
}

// Falls back axis by axis, so content may set just the length: a wall with Size {20, 0, 0} becomes
// {20, 3, 0.6}. Negative values count as unset too, so the builders get sizes above zero.
Vec3 SizeOf(const WorldPiece& piece) {
  const Vec3 d = DefaultSize(piece.Kind);
  return {piece.Size.x > 0 ? piece.Size.x : d.x, piece.Size.y > 0 ? piece.Size.y : d.y,
          piece.Size.z > 0 ? piece.Size.z : d.z};
}

uint32_t HashOf(Vec3 p) {
  uint32_t h = static_cast<uint32_t>(static_cast<int>(std::lround(p.x * 10))) * 0x8da6b343u ^
               static_cast<uint32_t>(static_cast<int>(std::lround(p.z * 10))) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Returns the new renderer so that a caller can set what the parameters leave out, such as glow,
// castShadows or model.
MeshRenderer& Mesh(GameObject& o, Shape shape, Vec3 size, Vec3 offset, Color color,
                   const char* material = "", bool emissive = false) {
  return o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.offset = offset;
    r.color = color;
    r.material = material;
    r.emissive = emissive;
  });
}

// Here size is a scale on the model and not a length, so callers divide the wanted height or
// length by the model's own. White leaves the colour factor neutral.
MeshRenderer& Model(GameObject& o, const char* model, Vec3 size, Vec3 offset = {0, 0, 0}) {
  MeshRenderer& r = Mesh(o, Shape::Model, size, offset, {1, 1, 1, 1});
  r.model = model;
  return r;
}

// Position and angles are relative to the parent, so a part follows the piece's place and yaw.
// Angles are in degrees.
GameObject& Part(Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                 Vec3 euler = {0, 0, 0}) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(engine::FromEuler(euler.x, euler.y, euler.z));
  return o;
}

// The builders put this on the piece's root; the child parts are for looks and block nothing.
void Solid(GameObject& o, Vec3 size, Vec3 center) {
  o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Box;
    c.size = size;
    c.center = center;
  });
}

void Emitter(GameObject& o, engine::ParticleKind kind, float rate, float scale, float radius,
             Vec3 offset) {
  o.AddComponentWith<engine::ParticleEmitter>([&](engine::ParticleEmitter& e) {
    e.kind = kind;
    e.rate = rate;
    e.scale = scale;
    e.radius = radius;
    e.offset = offset;
  });
}

// Flames, smoke and embers over a point: a fire's life.
void Flames(Scene& scene, GameObject& parent, const std::string& name, Vec3 at, float size) {
  GameObject& f = Part(scene, parent, name, at);
  // Both cones are lifted by half their height (0.9 / 2 and 0.6 / 2 of size), so they share one
  // base and the brighter core sits inside the outer flame.
  Mesh(f, Shape::Cone, {size * 0.55f, size * 0.9f, size * 0.55f}, {0, size * 0.45f, 0}, kFlame, "",
       true)
      .glow = 2.2f;
  Mesh(f, Shape::Cone, {size * 0.32f, size * 0.6f, size * 0.32f}, {0, size * 0.3f, 0}, kFlameCore,
       "", true)
      .glow = 3.f;
  // Covers both cones, so it has to come after the second one is added. A flame should not throw a
  // shadow.
  for (MeshRenderer* r : f.GetComponents<MeshRenderer>()) r->castShadows = false;
  // The fire's rate grows with size (16.8 at 0.6), while smoke and embers keep a fixed rate and
  // change just in scale and spread.
  Emitter(f, engine::ParticleKind::Fire, 28.f * size, size, size * 0.22f, {0, size * 0.15f, 0});
  Emitter(f, engine::ParticleKind::Smoke, 3.5f, size, size * 0.2f, {0, size * 0.9f, 0});
  Emitter(f, engine::ParticleKind::Embers, 3.f, size, size * 0.2f, {0, size * 0.4f, 0});
}

void BuildHut(Scene& scene, GameObject& o, const WorldPiece& piece, Vec3 s,
              const std::string& name) {
  // For a hut, having a colour means that it burnt down; the colour's value is not used. The flag
  // switches the materials, the windows and the flames at the end.
  const bool burnt = piece.HasColor;
  const char* planks = burnt ? "charred" : "planks";
  // Walls take 60% of the height. At 3.5 they are 2.1 high, and the roof cone is 3.5 - 2.1 + 0.6 =
  // 2.0 high, standing on 2.2 and peaking at 4.2.
  const float wall = s.y * 0.6f;
  Mesh(o, Shape::Box, {s.x + 0.3f, 0.18f, s.z + 0.3f}, {0, 0.09f, 0}, {0.4f, 0.3f, 0.2f, 1},
       burnt ? "charred" : "wood");
  Mesh(o, Shape::Box, {s.x, wall, s.z}, {0, wall / 2 + 0.1f, 0}, {0.5f, 0.36f, 0.22f, 1}, planks);
  // Corner posts of rough timber.
  for (int i = 0; i < 4; ++i) {
    // The two low bits of i choose the corner: 0 is (-x, -z), 1 is (+x, -z), 2 is (-x, +z) and 3
    // is (+x, +z).
    const float x = (i & 1 ? 0.5f : -0.5f) * s.x, z = (i & 2 ? 0.5f : -0.5f) * s.z;
    Mesh(Part(scene, o, name + "Post[" + std::to_string(i) + "]", {x, 0, z}), Shape::Cylinder,
         {0.26f, wall + 0.35f, 0.26f}, {0, (wall + 0.35f) / 2, 0}, {0.35f, 0.25f, 0.16f, 1},
         burnt ? "charred" : "bark");
  }
  // The door on the front (-z), a window on each side.
  GameObject& door = Part(scene, o, name + "Door", {0, 0, -s.z / 2 - 0.03f});
  Mesh(door, Shape::Box, {s.x * 0.3f, wall * 0.75f, 0.06f}, {0, wall * 0.375f + 0.1f, 0},
       kDoorDark);
  Mesh(door, Shape::Box, {s.x * 0.36f, 0.12f, 0.1f}, {0, wall * 0.75f + 0.16f, 0},
       {0.4f, 0.28f, 0.17f, 1}, burnt ? "charred" : "wood");
  for (float side : {-1.f, 1.f}) {
    GameObject& w =
        Part(scene, o, name + (side < 0 ? "WindowL" : "WindowR"), {side * (s.x / 2 + 0.03f), 0, 0});
    // Burnt windows are emissive orange, as if embers glowed inside; otherwise they are dark
    // panels.
    Mesh(w, Shape::Box, {0.06f, wall * 0.28f, s.z * 0.3f}, {0, wall * 0.58f, 0},
         burnt ? Color{0.9f, 0.4f, 0.1f, 1} : kDoorDark, "", burnt)
        .glow = 0.6f;
  }
  // A thatched roof over a wide eave.
  const Color roof = burnt ? Color{0.16f, 0.13f, 0.1f, 1} : Color{0.62f, 0.5f, 0.28f, 1};
  GameObject& top = Part(scene, o, name + "Roof", {0, 0, 0});
  Mesh(top, Shape::Cone, {s.x * 1.45f, s.y - wall + 0.6f, s.z * 1.45f},
       {0, wall + 0.1f + (s.y - wall + 0.6f) / 2, 0}, roof, burnt ? "charred" : "thatch");
  // One box fills the whole hut, so the door is just a picture and nobody walks in. The eaves
  // reach past the box and do not block.
  Solid(o, {s.x, s.y, s.z}, {0, s.y / 2, 0});
  if (burnt) Flames(scene, o, name + "Embers", {s.x * 0.2f, wall + 0.2f, -s.z * 0.1f}, 0.6f);
}

// Width s.x scales the ring, the stones and the logs, while s.y sets the flames alone. No collider
// is added here.
void BuildFire(Scene& scene, GameObject& o, Vec3 s, const std::string& name) {
  // A ring of stones round crossed logs.
  const int stones = 8;
  for (int i = 0; i < stones; ++i) {
    // The angle is in radians for cos and sin, and times 57.3 gives the degrees Part takes. Stone
    // 2 is at pi / 2, turned by about 90 degrees.
    const float a = 2 * kPi * static_cast<float>(i) / stones;
    const float r = s.x * 0.55f;
    GameObject& stone = Part(scene, o, name + "Stone[" + std::to_string(i) + "]",
                             {std::cos(a) * r, 0, std::sin(a) * r}, {0, a * 57.3f, 0});
    Model(stone, i % 2 ? "rock" : "boulder", Vec3{0.3f, 0.24f, 0.3f} * s.x).castShadows = false;
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& log = Part(scene, o, name + "Log[" + std::to_string(i) + "]", {0, 0.02f, 0},
                           {0, 60.f * static_cast<float>(i), 0});
    Model(log, "log", Vec3{0.28f, 0.4f, 0.4f} * s.x);
  }
  // The floor of 0.4 keeps a very low fire visible.
  Flames(scene, o, name + "Flames", {0, 0.08f, 0}, std::max(s.y, 0.4f));
}

void BuildTree(Scene& scene, GameObject& o, const WorldPiece& piece, Vec3 s,
               const std::string& name) {
  struct Kind {
    const char* model;
    float height;  // of the model at scale 1
  };
  // The heights must match the models, since the scale below is worked out from them.
  static constexpr Kind kKinds[] = {
      {"pine", 9.f}, {"broadleaf", 8.5f}, {"pine_tall", 13.f}, {"birch", 9.f}};
  // A coloured tree is a dead one. The others take a species from the hash, so it stays the same
  // from one load to the next.
  const Kind kind =
      piece.HasColor ? Kind{"dead_tree", 7.f} : kKinds[HashOf(piece.Position) % std::size(kKinds)];
  GameObject& body = Part(scene, o, name + "Crown", {0, 0, 0},
                          {0, static_cast<float>(HashOf(piece.Position) % 360), 0});
  // Scaled evenly by height: a 7 m tree from the 9 m pine gets 0.78 on all axes. Its width s.x
  // does not change the look, just the collider.
  MeshRenderer& r = Model(body, kind.model, Vec3{s.y / kind.height});
  if (piece.HasColor) r.material = "charred";
  // Just the trunk blocks: 15% of a width of 3 is 0.45, so one can walk under the crown.
  Solid(o, {s.x * 0.15f, s.y, s.z * 0.15f}, {0, s.y / 2, 0});
}

}  // namespace

GameObject& BuildPiece(Scene& scene, GameObject& world, const WorldPiece& piece) {
  // The kind's value is the index into the names, so that list must keep the order of the enum.
  const std::string name =
      piece.Name.empty() ? WorldKindNames()[static_cast<int>(piece.Kind)] : piece.Name;
  GameObject& o = scene.CreateObject(name, &world);
  o.transform().SetLocalPosition(piece.Position);
  o.transform().SetLocalRotation(engine::FromEuler(0, piece.Yaw));
  // Level pieces never move: the navigation mesh is built from them.
  o.isStatic = true;
  // From here on use s and not piece.Size, which may hold zeros.
  const Vec3 s = SizeOf(piece);
  // A content colour replaces the default. Several kinds also change their material with it, and
  // huts and trees read it as burnt.
  auto tint = [&](Color c) { return piece.HasColor ? piece.Color : c; };
  switch (piece.Kind) {
    case WorldKind::Ground: {
      // Position is the top of the ground.
      MeshRenderer& r = Mesh(o, Shape::Box, s, {0, -s.y / 2, 0}, tint({0.26f, 0.36f, 0.18f, 1}),
                             piece.HasColor ? "" : "grass");
      r.castShadows = false;
      // Uses the same offset as the mesh, so the walkable top is exactly at the piece's height.
      Solid(o, s, {0, -s.y / 2, 0});
      break;
    }
    case WorldKind::Wall:
      Mesh(o, Shape::Box, s, {0, s.y / 2, 0}, tint({0.45f, 0.44f, 0.42f, 1}),
           piece.HasColor ? "rock" : "stone");
      // A cap of larger stones along the top.
      Mesh(Part(scene, o, name + "Cap", {0, 0, 0}), Shape::Box, {s.x + 0.1f, 0.18f, s.z + 0.14f},
           {0, s.y + 0.05f, 0}, {0.4f, 0.39f, 0.37f, 1}, "stone");
      // The cap is left out of the box: it reaches from 0.04 below s.y to 0.14 above it.
      Solid(o, s, {0, s.y / 2, 0});
      break;
    case WorldKind::Crate:
      Mesh(o, Shape::Box, s, {0, s.y / 2, 0}, tint({0.6f, 0.45f, 0.25f, 1}), "crate");
      // The bands are 2% wider than the crate, so they stand out from its sides rather than share
      // a plane with them.
      for (float y : {0.18f, 0.82f})
        Mesh(Part(scene, o, name + "Band", {0, 0, 0}), Shape::Box,
             {s.x * 1.02f, s.y * 0.08f, s.z * 1.02f}, {0, s.y * y, 0}, {0.3f, 0.3f, 0.32f, 1},
             "metal");
      Solid(o, s, {0, s.y / 2, 0});
      break;
    case WorldKind::Rock: {
      // The height is stretched by 1 / 0.9 and the model sunk by 5%, so its underside does not
      // show. At 1.4 high the scale is 1.56 and the drop 0.07.
      MeshRenderer& r = Model(o, HashOf(piece.Position) % 2 ? "boulder" : "rock",
                              {s.x, s.y / 0.9f, s.z}, {0, -0.05f * s.y, 0});
      if (piece.HasColor) r.color = piece.Color;
      // Narrower than the model by a fifth, because a box round a rounded rock would block at its
      // empty corners.
      Solid(o, {s.x * 0.8f, s.y, s.z * 0.8f}, {0, s.y / 2, 0});
      MakeRockGatherable(o);
      break;
    }
    case WorldKind::Tree:
      BuildTree(scene, o, piece, s, name);
      MakeTreeGatherable(o);
      break;
    case WorldKind::Hut:
      BuildHut(scene, o, piece, s, name);
      break;
    case WorldKind::Log: {
      if (piece.HasColor) {
        // A coloured log is a boat: a hollowed hull.
        Mesh(o, Shape::Sphere, {1, 1, 1}, {0, s.y * 0.35f, 0}, piece.Color, "wood")
            .gameObject()
            .transform()
            .SetLocalScale({s.x, s.y * 1.1f, s.z});
        Mesh(Part(scene, o, name + "Hollow", {0, 0, 0}), Shape::Sphere, {1, 1, 1},
             {0, s.y * 0.62f, 0}, {0.2f, 0.12f, 0.07f, 1})
            .gameObject()
            .transform()
            .SetLocalScale({s.x * 0.85f, s.y * 0.5f, s.z * 0.7f});
      } else {
        // Divided by the default size of a log, so a default one is drawn at scale 1 and a 6 m one
        // at twice the length.
        Model(o, "log", {s.x / 3.f, s.y / 0.5f, s.z / 0.5f});
      }
      Solid(o, s, {0, s.y / 2, 0});
      break;
    }
    case WorldKind::Fire:
      // Embers to look at, not to bump into.
      BuildFire(scene, o, s, name);
      // With equal sides this is the radius of the stone ring: 0.55 for a fire 1 wide. The fire
      // has no collider, so a character can step into it.
      o.AddComponentWith<Burning>([&](Burning& b) { b.radius = std::max(s.x, s.z) * 0.55f; });
      break;
    case WorldKind::Fence: {
      // About one post for 2 m, ends included: a 6 m fence gets round(3) + 1 = 4, at -3, -1, 1 and
      // 3. The minimum of two also keeps posts - 1 from being zero in the division below.
      const int posts = std::max(2, static_cast<int>(std::round(s.x / 2.f)) + 1);
      for (int i = 0; i < posts; ++i) {
        const float x = -s.x / 2 + s.x * static_cast<float>(i) / static_cast<float>(posts - 1);
        Mesh(Part(scene, o, name + "Post[" + std::to_string(i) + "]", {x, 0, 0}), Shape::Cylinder,
             {0.14f, s.y + 0.15f, 0.14f}, {0, (s.y + 0.15f) / 2, 0}, {0.4f, 0.3f, 0.2f, 1}, "bark");
      }
      for (float y : {0.45f, 0.85f})
        Mesh(Part(scene, o, name + "Rail", {0, 0, 0}), Shape::Box, {s.x, 0.09f, 0.06f},
             {0, s.y * y, 0}, tint({0.55f, 0.42f, 0.27f, 1}), "wood");
      // One box over the full length, so the gaps between the rails block as well.
      Solid(o, {s.x, s.y, s.z}, {0, s.y / 2, 0});
      break;
    }
    case WorldKind::Sign: {
      Mesh(o, Shape::Cylinder, {0.12f, s.y, 0.12f}, {0, s.y / 2, 0}, {0.4f, 0.3f, 0.2f, 1}, "bark");
      // The board points along the sign's own +x, so the piece's yaw aims it. Its right edge is at
      // 0.42 + 0.5 = 0.92 of s.x, which is where the tip goes; the -90 turn lays the cone's point
      // that way.
      GameObject& board = Part(scene, o, name + "Board", {0, s.y * 0.82f, 0});
      Mesh(board, Shape::Box, {s.x, 0.32f, 0.06f}, {s.x * 0.42f, 0, 0},
           tint({0.72f, 0.55f, 0.32f, 1}), "planks");
      // The board ends in a point: the way to go.
      Mesh(Part(scene, board, name + "Tip", {s.x * 0.92f, 0, 0}, {0, 0, -90}), Shape::Cone,
           {0.32f, 0.22f, 0.06f}, {0, 0, 0}, tint({0.72f, 0.55f, 0.32f, 1}), "planks");
      // A dark strip for lettering, 0.07 thick against the board's 0.06, so it shows on both
      // faces.
      Mesh(board, Shape::Box, {s.x * 0.6f, 0.05f, 0.07f}, {s.x * 0.42f, 0, 0},
           {0.2f, 0.14f, 0.08f, 1});
      Solid(o, {0.15f, s.y, 0.15f}, {0, s.y / 2, 0});
      break;
    }
  }
  return o;
}

void BuildBeacon(Scene& scene, GameObject& point, const FinishPointContent& c) {
  // A glowing ring on the ground, a beam that shows the way from afar, and a tripod with a fire
  // basket at the middle: a signal fire, seen from across the level.
  GameObject& marker = Part(scene, point, c.Name + "Marker", {0, 0, 0});
  MeshRenderer& ring =
      Mesh(marker, Shape::Cylinder, {c.Size.x, 0.08f, c.Size.z}, {0, 0.04f, 0}, kMarker, "", true);
  ring.castShadows = false;
  // Centred at 7 with a height of 14, so the beam rises from the ground and ends just below the
  // diamond at 15.
  MeshRenderer& beam = Mesh(Part(scene, marker, c.Name + "Beam", {0, 0, 0}), Shape::Cylinder,
                            {0.6f, 14, 0.6f}, {0, 7, 0}, kMarker, "", true);
  beam.glow = 1.3f;
  beam.castShadows = false;
  // The colour-blind safe palette adds a shape to the colour: a diamond turning over the beam.
  GameObject& diamond = Part(scene, marker, c.Name + "Diamond", {0, 15, 0});
  MeshRenderer& gem =
      Mesh(diamond, Shape::Box, {1.4f, 1.4f, 1.4f}, {0, 0, 0}, {0.95f, 0.95f, 1, 1}, "", true);
  gem.castShadows = false;
  // Hidden at first; BeaconLook below gets the pointer to it.
  diamond.SetActive(false);
  // These are plain pointers into the marker's own objects, so ring, beam and diamond must live as
  // long as this component.
  marker.AddComponentWith<BeaconLook>([&](BeaconLook& b) {
    b.ring = &ring;
    b.beam = &beam;
    b.diamond = &diamond;
  });
  // Set off to the side by 32% of the ring's width, inside its edge at 50%, which leaves the
  // centre free to stand on.
  GameObject& tripod = Part(scene, marker, c.Name + "Tripod", {c.Size.x * 0.32f, 0, 0});
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 3;
    GameObject& leg = Part(scene, tripod, c.Name + "Leg[" + std::to_string(i) + "]",
                           {std::cos(a) * 0.45f, 0, std::sin(a) * 0.45f});
    // Aims the leg's z axis from its foot to the point 2.2 above the tripod's middle. That is
    // sqrt(0.45² + 2.2²) = 2.25 away, so a box 2.3 long, starting at the foot, makes the three
    // legs meet.
    leg.transform().SetLocalRotation(
        engine::LookRotation(Vec3{-std::cos(a) * 0.45f, 2.2f, -std::sin(a) * 0.45f}));
    Mesh(leg, Shape::Box, {0.1f, 0.1f, 2.3f}, {0, 0, 1.15f}, {0.4f, 0.3f, 0.2f, 1}, "bark");
  }
  Mesh(Part(scene, tripod, c.Name + "Basket", {0, 2.15f, 0}), Shape::Cylinder, {0.55f, 0.3f, 0.55f},
       {0, 0, 0}, {0.25f, 0.25f, 0.27f, 1}, "metal");
  // The basket's top is at 2.15 + 0.15 = 2.3, where the flames start.
  Flames(scene, tripod, c.Name + "Fire", {0, 2.3f, 0}, 0.7f);
}

// Adds a gem 2 m up and a faint disc on the ground. Neither has a collider, so the marker does not
// get in the way of reaching the item.
void MarkItem(Scene& scene, GameObject& item) {
  GameObject& mark = Part(scene, item, item.name() + "Marker", {0, 0, 0});
  MeshRenderer& gem =
      Mesh(Part(scene, mark, item.name() + "Gem", {0, 2.f, 0}, {0, 45, 0}), Shape::Sphere,
           {0.35f, 0.35f, 0.35f}, {0, 0, 0}, {1.f, 0.82f, 0.25f, 1}, "", true);
  // Stretches the sphere to 0.35 * 1.6 = 0.56 high. The gem has its own object, so the disc keeps
  // its shape.
  gem.gameObject().transform().SetLocalScale({1, 1.6f, 1});
  gem.glow = 1.8f;
  gem.castShadows = false;
  MeshRenderer& halo = Mesh(mark, Shape::Cylinder, {2.2f, 0.05f, 2.2f}, {0, 0.03f, 0},
                            {1.f, 0.82f, 0.25f, 0.4f}, "", true);
  halo.castShadows = false;
}

}  // namespace game
