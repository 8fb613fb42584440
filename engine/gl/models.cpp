#include "engine/gl/models.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gl/surface_textures.h"

namespace engine::gl {

namespace {

constexpr float kPi = 3.14159265358979f;

// The model being built is its far version: fewer sides and smaller blobs, the same silhouette.
thread_local bool g_far = false;

int Sides(int near_sides) {
  return g_far ? std::max(3, (near_sides * 2 + 2) / 3) : near_sides;
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Unit(uint32_t h) {
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// A seeded stream of numbers for one model.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {  // 0 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return Unit(state_);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

Vec4 Tex(Surface s) {
  return {static_cast<float>(static_cast<int>(s) + 1), 0, 0, 0};
}
constexpr Vec4 kOwnLook{0, 0, 0, 0};  // the renderer's material

glm::mat4 Place(Vec3 at, Vec3 euler_degrees = {0, 0, 0}, Vec3 scale = {1, 1, 1}) {
  glm::mat4 m = glm::translate(glm::mat4(1.f), at);
  m = glm::rotate(m, glm::radians(euler_degrees.y), Vec3{0, 1, 0});
  m = glm::rotate(m, glm::radians(euler_degrees.x), Vec3{1, 0, 0});
  m = glm::rotate(m, glm::radians(euler_degrees.z), Vec3{0, 0, 1});
  return glm::scale(m, scale);
}

// A closed solid of revolution about Y from a profile of (radius, height) pairs, bottom first.
// The rings are welded, so a jitter by position moves a shared corner with all its faces.
MeshData Lathe(const std::vector<Vec2>& profile, int sides, float twist = 0) {
  sides = Sides(sides);
  MeshData m;
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r)
    for (int i = 0; i < sides; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides) +
                      twist * static_cast<float>(r);
      m.vertices.push_back(
          {{profile[static_cast<size_t>(r)].x * std::cos(a), profile[static_cast<size_t>(r)].y,
            profile[static_cast<size_t>(r)].x * std::sin(a)},
           {0, 1, 0}});
    }
  const auto at = [sides](int r, int i) {
    return static_cast<uint32_t>(r * sides + ((i % sides) + sides) % sides);
  };
  for (int r = 0; r + 1 < rings; ++r)
    for (int i = 0; i < sides; ++i) {
      // Outward for a ring turning from +x towards +z seen from above, rows upwards; a ring
      // that is a single point (a tip) keeps only the triangles that have area.
      if (profile[static_cast<size_t>(r)].x > 1e-5f)
        m.indices.insert(m.indices.end(), {at(r, i), at(r + 1, i + 1), at(r, i + 1)});
      if (profile[static_cast<size_t>(r + 1)].x > 1e-5f)
        m.indices.insert(m.indices.end(), {at(r, i), at(r + 1, i), at(r + 1, i + 1)});
    }
  // Caps as fans round a centre point.
  const auto cap = [&](int r, bool top) {
    if (profile[static_cast<size_t>(r)].x <= 1e-5f) return;
    const uint32_t c = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, profile[static_cast<size_t>(r)].y, 0}, {0, top ? 1.f : -1.f, 0}});
    for (int i = 0; i < sides; ++i) {
      if (top)
        m.indices.insert(m.indices.end(), {c, at(r, i + 1), at(r, i)});
      else
        m.indices.insert(m.indices.end(), {c, at(r, i), at(r, i + 1)});
    }
  };
  cap(0, false);
  cap(rings - 1, true);
  return m;
}

// A unit icosphere (radius 0.5), once subdivided: the blob of a crown, a bush or a rock.
MeshData Blob(int subdivisions = 1) {
  if (g_far) subdivisions = std::max(0, subdivisions - 1);
  const float t = (1.f + std::sqrt(5.f)) / 2;
  std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<uint32_t> f = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                             4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                             6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
    const auto mid = [&](uint32_t a, uint32_t b) {
      const auto key = std::minmax(a, b);
      auto it = mids.find(key);
      if (it != mids.end()) return it->second;
      v.push_back((v[a] + v[b]) * 0.5f);
      const uint32_t i = static_cast<uint32_t>(v.size() - 1);
      mids[key] = i;
      return i;
    };
    std::vector<uint32_t> g;
    for (size_t i = 0; i < f.size(); i += 3) {
      const uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
      const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
      g.insert(g.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    f.swap(g);
  }
  MeshData m;
  for (const Vec3& p : v) m.vertices.push_back({glm::normalize(p) * 0.5f, glm::normalize(p)});
  m.indices = f;  // cross(b - a, c - a) points out of every face, as mesh_builder.h asks
  return m;
}

// Moves every vertex by up to `amount` in each axis, by a hash of where it is: shared corners
// move together, so the solid stays closed.
void Jitter(MeshData& m, Vec3 amount, uint32_t seed) {
  for (Vertex& v : m.vertices) {
    const auto q = [](float x) {
      return static_cast<uint32_t>(static_cast<int>(std::lround(x * 1000.f)));
    };
    const uint32_t h = Hash(q(v.position.x), q(v.position.y) ^ seed, q(v.position.z));
    v.position +=
        Vec3{Unit(h) - 0.5f, Unit(h * 747796405u + 1u) - 0.5f, Unit(h * 2891336453u + 7u) - 0.5f} *
        amount * 2.f;
  }
}

MeshData Box() {
  return MakeBox();
}

MeshData Cylinder(int sides) {
  return Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, sides);
}

// Tip of every vertex from its height: 0 at the foot, 1 at the top, curved so the trunk stays
// put and the crown moves.
void SetSway(MeshData& m, float height, float start = 0.f) {
  for (Vertex& v : m.vertices) {
    const float t = std::clamp((v.position.y - start) / std::max(height - start, 1e-3f), 0.f, 1.f);
    v.aux.y = t * t;
  }
}

constexpr Vec3 kBark{0.42f, 0.3f, 0.2f};
constexpr Vec3 kPineNeedles{0.16f, 0.34f, 0.19f};
constexpr Vec3 kLeafGreen{0.3f, 0.5f, 0.2f};
constexpr Vec3 kBirchBark{0.86f, 0.84f, 0.78f};
constexpr Vec3 kSkinTone{0.85f, 0.64f, 0.5f};
constexpr Vec3 kGunmetal{0.22f, 0.23f, 0.25f};
constexpr Vec3 kPolymer{0.14f, 0.14f, 0.15f};
constexpr Vec3 kWalnut{0.45f, 0.28f, 0.15f};

MeshData Pine(uint32_t seed, float height, int tiers) {
  Dice d(seed);
  if (g_far) tiers = std::max(2, tiers / 2);
  MeshData m;
  const float trunk_r = height * 0.035f;
  MeshData trunk =
      Lathe({{trunk_r * 1.3f, 0}, {trunk_r, height * 0.3f}, {trunk_r * 0.5f, height * 0.75f}}, 6);
  Append(m, trunk, glm::mat4(1.f), kBark, Tex(Surface::Bark));
  float y = height * 0.18f;
  float radius = height * 0.24f;
  const float step = (height - y) / static_cast<float>(tiers);
  for (int t = 0; t < tiers; ++t) {
    const float h = step * 1.9f;
    MeshData cone = g_far ? Lathe({{radius, 0}, {0.f, h}}, 7)
                          : Lathe({{radius, 0}, {radius * 0.55f, h * 0.35f}, {0.f, h}}, 7,
                                  d.Range(-0.2f, 0.2f));
    Jitter(cone, {radius * 0.12f, h * 0.06f, radius * 0.12f}, seed + static_cast<uint32_t>(t));
    const float shade = 0.85f + 0.25f * static_cast<float>(t) / static_cast<float>(tiers);
    Append(m, cone, Place({0, y, 0}, {0, d.Range(0, 360), 0}), kPineNeedles * shade,
           Tex(Surface::Leaves));
    y += step;
    radius *= 0.74f;
  }
  SetSway(m, height, height * 0.2f);
  return m;
}

MeshData Broadleaf(uint32_t seed, float height, Vec3 leaf, Vec3 bark, int blobs) {
  Dice d(seed);
  MeshData m;
  const float trunk_r = height * 0.045f;
  MeshData trunk =
      Lathe({{trunk_r * 1.4f, 0}, {trunk_r, height * 0.25f}, {trunk_r * 0.7f, height * 0.6f}}, 6);
  Append(m, trunk, glm::mat4(1.f), bark, Tex(Surface::Bark));
  // Two limbs up into the crown.
  for (int b = 0; b < 2; ++b) {
    MeshData limb = Cylinder(5);
    const float side = b == 0 ? 1.f : -1.f;
    Append(m, limb,
           Place({side * height * 0.06f, height * 0.55f, 0}, {0, d.Range(0, 180), side * 30.f},
                 {trunk_r * 1.1f, height * 0.25f, trunk_r * 1.1f}),
           bark, Tex(Surface::Bark));
  }
  const float crown = height * 0.34f;
  for (int b = 0; b < blobs; ++b) {
    MeshData blob = Blob(b == 0 ? 1 : 0);
    Jitter(blob, Vec3{b == 0 ? 0.08f : 0.05f}, seed * 31u + static_cast<uint32_t>(b));
    const float a = d.Range(0, 2 * kPi);
    const float r = b == 0 ? 0.f : crown * d.Range(0.45f, 0.8f);
    const Vec3 at{std::cos(a) * r, height * 0.7f + d.Range(-0.1f, 0.12f) * height, std::sin(a) * r};
    const float size = crown * (b == 0 ? 1.5f : d.Range(0.9f, 1.2f));
    const float shade = d.Range(0.85f, 1.1f);
    Append(m, blob, Place(at, {0, d.Range(0, 360), 0}, {size, size * 0.85f, size}), leaf * shade,
           Tex(Surface::Leaves));
  }
  SetSway(m, height, height * 0.3f);
  return m;
}

MeshData DeadTree(uint32_t seed, float height) {
  Dice d(seed);
  MeshData m;
  const float r = height * 0.05f;
  MeshData trunk = Lathe({{r * 1.4f, 0}, {r, height * 0.4f}, {r * 0.35f, height}}, 6);
  Jitter(trunk, {r * 0.25f, 0.02f, r * 0.25f}, seed);
  Append(m, trunk, glm::mat4(1.f), kBark * 0.8f, Tex(Surface::Bark));
  for (int b = 0; b < 4; ++b) {
    MeshData limb = Lathe({{r * 0.45f, 0}, {r * 0.12f, 1}}, 5);
    const float y = height * d.Range(0.4f, 0.85f);
    Append(m, limb,
           Place({0, y, 0}, {d.Range(-20, 20), d.Range(0, 360), d.Range(40, 70)},
                 {1, height * d.Range(0.2f, 0.35f), 1}),
           kBark * 0.8f, Tex(Surface::Bark));
  }
  SetSway(m, height, height * 0.5f);
  return m;
}

MeshData Bush(uint32_t seed, Vec3 leaf) {
  Dice d(seed);
  MeshData m;
  for (int b = 0; b < (g_far ? 2 : 3); ++b) {
    MeshData blob = Blob(b == 0 ? 1 : 0);
    Jitter(blob, Vec3{0.06f}, seed + static_cast<uint32_t>(b));
    const float a = d.Range(0, 2 * kPi), r = b == 0 ? 0.f : d.Range(0.3f, 0.5f);
    const float size = b == 0 ? 1.1f : d.Range(0.6f, 0.85f);
    Append(m, blob,
           Place({std::cos(a) * r, size * 0.35f, std::sin(a) * r}, {0, d.Range(0, 360), 0},
                 {size, size * 0.8f, size}),
           leaf * d.Range(0.85f, 1.1f), Tex(Surface::Leaves));
  }
  SetSway(m, 1.f);
  return m;
}

// A blade: a thin two-sided wedge leaning out from the foot.
void Blade(MeshData& m, Dice& d, float height, float width, Vec3 color, float lean) {
  const float a = d.Range(0, 2 * kPi);
  const Vec3 out{std::cos(a), 0, std::sin(a)};
  const Vec3 side{-out.z, 0, out.x};
  const float h = height * d.Range(0.6f, 1.f);
  const Vec3 tip = out * (h * lean * d.Range(0.5f, 1.f)) + Vec3{0, h, 0};
  const Vec3 base = out * d.Range(0.f, 0.08f);
  const Vec3 l = base - side * width, r = base + side * width, front = base + out * width * 0.6f;
  MeshData blade;
  blade.vertices = {{l, {0, 1, 0}}, {r, {0, 1, 0}}, {tip, {0, 1, 0}}, {front, {0, 1, 0}}};
  // Both faces: a blade is seen from either side.
  blade.indices = {0, 1, 2, 0, 2, 3, 1, 3, 2};
  const float shade = d.Range(0.8f, 1.15f);
  Append(m, blade, glm::mat4(1.f), color * shade, Tex(Surface::Grass));
}

MeshData GrassTuft(uint32_t seed, Vec3 color, int blades, float height) {
  Dice d(seed);
  MeshData m;
  for (int i = 0; i < blades; ++i) Blade(m, d, height, height * 0.06f, color, 0.35f);
  SetSway(m, height);
  return m;
}

MeshData Rock(uint32_t seed, Vec3 squash) {
  MeshData blob = Blob(1);
  Jitter(blob, Vec3{0.09f}, seed);
  MeshData m;
  Append(m, blob, Place({0, squash.y * 0.35f, 0}, {0, 0, 0}, squash), {0.5f, 0.49f, 0.47f},
         Tex(Surface::Rock));
  return m;
}

MeshData Log(uint32_t seed, float length, float radius) {
  MeshData m;
  MeshData body = Lathe({{radius, -length / 2}, {radius * 0.95f, length / 2}}, 7);
  Jitter(body, {radius * 0.08f, 0.01f, radius * 0.08f}, seed);
  Append(m, body, Place({0, radius * 0.9f, 0}, {0, 0, 90}), kBark, Tex(Surface::Bark));
  // Pale cut ends.
  for (float side : {-1.f, 1.f}) {
    MeshData end = Lathe({{radius * 0.85f, -0.01f}, {radius * 0.85f, 0.01f}}, 7);
    Append(m, end, Place({side * length / 2, radius * 0.9f, 0}, {0, 0, 90}), {0.78f, 0.62f, 0.42f},
           Tex(Surface::Wood));
  }
  return m;
}

MeshData Stump(uint32_t seed) {
  MeshData m;
  MeshData body = Lathe({{0.32f, 0}, {0.25f, 0.25f}, {0.24f, 0.45f}}, 7);
  Jitter(body, {0.03f, 0.02f, 0.03f}, seed);
  Append(m, body, glm::mat4(1.f), kBark, Tex(Surface::Bark));
  MeshData top = Lathe({{0.22f, 0.44f}, {0.22f, 0.46f}}, 7);
  Append(m, top, glm::mat4(1.f), {0.78f, 0.62f, 0.42f}, Tex(Surface::Wood));
  return m;
}

MeshData Reeds(uint32_t seed) {
  Dice d(seed);
  MeshData m;
  for (int i = 0; i < 9; ++i) Blade(m, d, 1.3f, 0.025f, {0.45f, 0.52f, 0.25f}, 0.12f);
  // Brown heads on a few.
  for (int i = 0; i < 3; ++i) {
    MeshData head = Cylinder(5);
    const float a = d.Range(0, 2 * kPi), r = d.Range(0.f, 0.1f);
    Append(m, head,
           Place({std::cos(a) * r, d.Range(0.9f, 1.2f), std::sin(a) * r}, {0, 0, 0},
                 {0.04f, 0.16f, 0.04f}),
           {0.4f, 0.26f, 0.14f}, Tex(Surface::Fur));
  }
  SetSway(m, 1.3f);
  return m;
}

MeshData Flowers(uint32_t seed) {
  Dice d(seed);
  MeshData m;
  for (int i = 0; i < 5; ++i) Blade(m, d, 0.35f, 0.02f, {0.3f, 0.5f, 0.22f}, 0.2f);
  const Vec3 petals[] = {{0.95f, 0.85f, 0.3f}, {0.9f, 0.4f, 0.35f}, {0.75f, 0.6f, 0.95f}};
  for (int i = 0; i < 3; ++i) {
    MeshData bloom = Lathe({{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}, 4);
    const float a = d.Range(0, 2 * kPi), r = d.Range(0.02f, 0.1f);
    Append(m, bloom,
           Place({std::cos(a) * r, d.Range(0.22f, 0.34f), std::sin(a) * r}, {}, Vec3{0.06f}),
           petals[Hash(seed, static_cast<uint32_t>(i), 3) % 3], Tex(Surface::Plain));
  }
  SetSway(m, 0.35f);
  return m;
}

// --- The first-person weapons and hands. Origin at the grip, barrel along +z, up +y. -------

void AddBox(MeshData& m, Vec3 at, Vec3 size, Vec3 color, Vec4 tex, Vec3 euler = {0, 0, 0}) {
  Append(m, Box(), Place(at, euler, size), color, tex);
}

void AddRod(MeshData& m, Vec3 at, float radius, float length, Vec3 color, Vec4 tex,
            Vec3 euler = {90, 0, 0}, int sides = 8) {
  Append(m, Cylinder(sides), Place(at, euler, {radius * 2, length, radius * 2}), color, tex);
}

MeshData Pistol() {
  MeshData m;
  const Vec4 metal = Tex(Surface::Metal), grip = Tex(Surface::Plain);
  // Frame (the character's material), slide, barrel and sights.
  AddBox(m, {0, 0.035f, 0.07f}, {0.032f, 0.03f, 0.17f}, {1, 1, 1}, kOwnLook);
  AddBox(m, {0, 0.066f, 0.075f}, {0.03f, 0.032f, 0.2f}, kGunmetal, metal);
  for (int i = 0; i < 4; ++i)  // grip serrations at the back of the slide
    AddBox(m, {0, 0.066f, -0.012f + 0.008f * static_cast<float>(i)}, {0.032f, 0.026f, 0.003f},
           kGunmetal * 0.6f, metal);
  AddRod(m, {0, 0.062f, 0.18f}, 0.008f, 0.02f, kGunmetal * 0.5f, metal);
  AddBox(m, {0, 0.086f, 0.165f}, {0.006f, 0.01f, 0.008f}, kGunmetal, metal);
  AddBox(m, {-0.009f, 0.086f, -0.01f}, {0.006f, 0.01f, 0.008f}, kGunmetal, metal);
  AddBox(m, {0.009f, 0.086f, -0.01f}, {0.006f, 0.01f, 0.008f}, kGunmetal, metal);
  // Grip, raked back, and the trigger guard in front of it.
  AddBox(m, {0, -0.025f, 0.0f}, {0.03f, 0.1f, 0.045f}, kPolymer, grip, {14, 0, 0});
  AddBox(m, {0, -0.002f, 0.065f}, {0.026f, 0.006f, 0.05f}, {1, 1, 1}, kOwnLook);
  AddBox(m, {0, 0.012f, 0.09f}, {0.026f, 0.03f, 0.006f}, {1, 1, 1}, kOwnLook);
  AddBox(m, {0, 0.01f, 0.045f}, {0.006f, 0.022f, 0.006f}, kGunmetal * 0.7f, metal, {20, 0, 0});
  return m;
}

MeshData PistolMagazine() {
  MeshData m;
  AddBox(m, {0, -0.07f, -0.012f}, {0.026f, 0.02f, 0.04f}, kPolymer * 0.8f, Tex(Surface::Metal),
         {14, 0, 0});
  return m;
}

MeshData Rifle() {
  MeshData m;
  const Vec4 metal = Tex(Surface::Metal), wood = Tex(Surface::Wood), plain = Tex(Surface::Plain);
  // Receiver (the character's material) with its top rail and a short scope.
  AddBox(m, {0, 0.045f, 0.1f}, {0.045f, 0.06f, 0.3f}, {1, 1, 1}, kOwnLook);
  AddBox(m, {0, 0.08f, 0.1f}, {0.022f, 0.012f, 0.26f}, kGunmetal, metal);
  AddRod(m, {0, 0.1f, 0.12f}, 0.012f, 0.13f, kGunmetal * 0.8f, metal, {90, 0, 0}, 10);
  AddRod(m, {0, 0.1f, 0.19f}, 0.015f, 0.02f, kGunmetal * 0.6f, metal, {90, 0, 0}, 10);
  AddRod(m, {0, 0.1f, 0.055f}, 0.014f, 0.02f, kGunmetal * 0.6f, metal, {90, 0, 0}, 10);
  AddBox(m, {0, 0.089f, 0.12f}, {0.01f, 0.012f, 0.03f}, kGunmetal, metal);
  // Handguard, barrel, front sight and muzzle brake.
  AddBox(m, {0, 0.045f, 0.36f}, {0.05f, 0.05f, 0.22f}, kWalnut, wood);
  AddRod(m, {0, 0.05f, 0.56f}, 0.011f, 0.2f, kGunmetal, metal);
  AddRod(m, {0, 0.05f, 0.66f}, 0.016f, 0.05f, kGunmetal * 0.6f, metal);
  AddBox(m, {0, 0.08f, 0.6f}, {0.006f, 0.04f, 0.008f}, kGunmetal, metal);
  // Stock behind, pistol grip under, trigger guard.
  AddBox(m, {0, 0.025f, -0.13f}, {0.04f, 0.075f, 0.2f}, kWalnut, wood, {-6, 0, 0});
  AddBox(m, {0, 0.0f, -0.24f}, {0.042f, 0.11f, 0.03f}, kPolymer, plain, {-6, 0, 0});
  AddBox(m, {0, -0.03f, 0.0f}, {0.032f, 0.09f, 0.045f}, kPolymer, plain, {16, 0, 0});
  AddBox(m, {0, 0.0f, 0.055f}, {0.028f, 0.006f, 0.06f}, kGunmetal, metal);
  AddBox(m, {0, 0.01f, 0.04f}, {0.006f, 0.02f, 0.006f}, kGunmetal * 0.7f, metal, {20, 0, 0});
  return m;
}

MeshData RifleMagazine() {
  MeshData m;
  AddBox(m, {0, -0.02f, 0.17f}, {0.03f, 0.08f, 0.05f}, kGunmetal * 0.8f, Tex(Surface::Metal),
         {-12, 0, 0});
  AddBox(m, {0, -0.085f, 0.185f}, {0.03f, 0.07f, 0.05f}, kGunmetal * 0.8f, Tex(Surface::Metal),
         {-24, 0, 0});
  return m;
}

// A hand closed round a grip at `at`, the forearm running back to the camera along `back`.
void Hand(MeshData& m, Vec3 at, float roll, Vec3 back_euler) {
  const Vec4 skin = Tex(Surface::Skin);
  AddBox(m, at + Vec3{0, 0, 0}, {0.05f, 0.075f, 0.06f}, kSkinTone, skin, {0, 0, roll});
  for (int f = 0; f < 4; ++f)  // fingers wrapped round the front of the grip
    AddBox(m, at + Vec3{0, 0.022f - 0.016f * static_cast<float>(f), 0.035f},
           {0.052f, 0.014f, 0.018f}, kSkinTone * 0.96f, skin, {0, 0, roll});
  AddBox(m, at + Vec3{-0.025f * (roll > 0 ? -1.f : 1.f), 0.03f, 0.02f}, {0.016f, 0.016f, 0.05f},
         kSkinTone, skin, {0, 0, roll});
  // Wrist and sleeve: the sleeve takes the character's material.
  const glm::mat4 arm = Place(at, back_euler);
  Append(m, Lathe({{0.03f, 0}, {0.034f, 0.06f}}, 8), arm * Place({0, 0, 0}, {-90, 0, 0}), kSkinTone,
         skin);
  Append(m, Lathe({{0.036f, 0.05f}, {0.042f, 0.34f}}, 8), arm * Place({0, 0, 0}, {-90, 0, 0}),
         {1, 1, 1}, kOwnLook);
}

MeshData HandsPistol() {
  MeshData m;
  Hand(m, {0, -0.03f, -0.005f}, 0, {-20, -18, 0});
  Hand(m, {-0.03f, -0.045f, 0.01f}, 30, {-25, 35, 0});
  return m;
}

MeshData HandsRifle() {
  MeshData m;
  Hand(m, {0.005f, -0.03f, -0.005f}, 0, {-15, -15, 0});
  Hand(m, {-0.01f, 0.01f, 0.36f}, 60, {-10, 30, 0});
  return m;
}

// --- Creatures' parts: unit shapes their bodies scale, in the part's colour. -----------------

// A trunk from the hips up: bottom at 0, top at 1, widest (0.5) across the chest. `hunch` puts
// a hump of muscle on the back of a heavy one.
MeshData Torso(float waist, float shoulders, float hunch) {
  MeshData m = Lathe({{waist, 0},
                      {waist + 0.08f, 0.2f},
                      {0.5f, 0.52f},
                      {shoulders, 0.78f},
                      {shoulders * 0.72f, 0.94f},
                      {0.16f, 1.f}},
                     8);
  Jitter(m, Vec3{0.02f}, 71);
  if (hunch > 0) {
    MeshData hump = Blob(1);
    Append(m, hump, Place({0, 0.8f, -0.22f}, {0, 0, 0}, {0.8f, 0.42f * hunch, 0.55f}), {1, 1, 1},
           kOwnLook);
  }
  return m;
}

// A carved face with eye holes, a painted stripe and bared teeth, facing +z; the plate takes
// the part's colour. Unit box centred on the origin.
MeshData Mask() {
  MeshData m;
  MeshData plate = Lathe(
      {{0.0f, -0.5f}, {0.36f, -0.38f}, {0.5f, -0.05f}, {0.44f, 0.3f}, {0.26f, 0.48f}, {0.f, 0.5f}},
      8);
  Append(m, plate, Place({0, 0, 0}, {0, 0, 0}, {1, 1, 0.45f}), {1, 1, 1}, kOwnLook);
  const Vec4 plain = Tex(Surface::Plain);
  const Vec3 hole{0.05f, 0.03f, 0.03f}, paint{0.62f, 0.1f, 0.06f}, tooth{0.93f, 0.9f, 0.8f};
  for (float x : {-0.21f, 0.21f}) {
    AddBox(m, {x, 0.1f, 0.2f}, {0.26f, 0.14f, 0.08f}, hole, plain, {0, 0, x > 0 ? -12.f : 12.f});
    AddBox(m, {x * 1.15f, -0.14f, 0.19f}, {0.08f, 0.3f, 0.05f}, paint, plain);
  }
  AddBox(m, {0, 0.26f, 0.2f}, {0.7f, 0.07f, 0.06f}, paint, plain);  // the brow
  AddBox(m, {0, -0.3f, 0.2f}, {0.42f, 0.12f, 0.06f}, hole, plain);  // the mouth
  for (int i = 0; i < 5; ++i)
    AddBox(m, {-0.16f + 0.08f * static_cast<float>(i), -0.27f, 0.225f}, {0.045f, 0.07f, 0.03f},
           tooth, plain);
  return m;
}

// A club in metres: the grip at the origin, the knotted head up +y with bone spikes through it.
MeshData Club() {
  MeshData m;
  const Vec4 wood = Tex(Surface::Wood), plain = Tex(Surface::Plain);
  Append(m, Lathe({{0.024f, -0.06f}, {0.028f, 0.2f}, {0.05f, 0.38f}, {0.07f, 0.5f}}, 7),
         Place({0, 0, 0}), {0.4f, 0.27f, 0.15f}, wood);
  MeshData head = Blob(1);
  Jitter(head, Vec3{0.08f}, 91);
  Append(m, head, Place({0, 0.52f, 0}, {0, 0, 0}, {0.17f, 0.2f, 0.17f}), {0.34f, 0.22f, 0.12f},
         wood);
  Append(m, Lathe({{0.03f, 0}, {0.03f, 0.04f}}, 7), Place({0, 0.05f, 0}), {0.25f, 0.18f, 0.12f},
         Tex(Surface::Cloth));  // the wrapped grip
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 1.047f;
    const Vec3 out{std::cos(a), i % 2 ? 0.35f : -0.2f, std::sin(a)};
    const glm::mat4 spike =
        glm::inverse(glm::lookAt(Vec3{0, 0.52f, 0}, Vec3{0, 0.52f, 0} + out,
                                 std::abs(out.y) > 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
    Append(m, Lathe({{0.018f, 0}, {0.f, 0.09f}}, 5), spike * Place({0, 0, -0.07f}, {-90, 0, 0}),
           {0.9f, 0.86f, 0.74f}, plain);
  }
  return m;
}

// --- The survivor's tools in hand: the grip at the origin, the handle up +y. -----------------

void ToolHand(MeshData& m, float grip_y) {
  Hand(m, {0, grip_y, 0}, 0, {-90, 0, 0});
}

MeshData ToolAxe(bool pick) {
  MeshData m;
  const Vec4 wood = Tex(Surface::Wood), stone = Tex(Surface::Stone), cloth = Tex(Surface::Cloth);
  Append(m, Lathe({{0.017f, -0.16f}, {0.02f, 0.1f}, {0.018f, 0.3f}}, 7), Place({0, 0, 0}),
         {0.45f, 0.3f, 0.17f}, wood);
  if (pick) {
    // A stone pick lashed across the top, pointed at both ends.
    for (float side : {1.f, -1.f})
      Append(m, Lathe({{0.03f, 0}, {0.022f, 0.09f}, {0.f, 0.17f}}, 6),
             Place({0, 0.26f, 0}, {side * 100.f, 0, 0}), {0.52f, 0.52f, 0.5f}, stone);
  } else {
    // A knapped stone head: thick at the handle, a thin edge forward.
    AddBox(m, {0, 0.24f, 0.05f}, {0.045f, 0.08f, 0.1f}, {0.5f, 0.5f, 0.48f}, stone);
    AddBox(m, {0, 0.24f, 0.12f}, {0.018f, 0.12f, 0.06f}, {0.6f, 0.6f, 0.58f}, stone);
  }
  Append(m, Lathe({{0.026f, 0}, {0.026f, 0.05f}}, 7), Place({0, 0.22f, 0}), {0.55f, 0.48f, 0.34f},
         cloth);  // the lashing
  ToolHand(m, -0.04f);
  return m;
}

MeshData ToolSpear() {
  MeshData m;
  Append(m, Lathe({{0.016f, -0.5f}, {0.016f, 0.7f}}, 7), Place({0, 0, 0}), {0.5f, 0.35f, 0.2f},
         Tex(Surface::Wood));
  Append(m, Lathe({{0.02f, 0}, {0.032f, 0.04f}, {0.f, 0.2f}}, 5), Place({0, 0.7f, 0}),
         {0.55f, 0.55f, 0.52f}, Tex(Surface::Stone));
  Append(m, Lathe({{0.021f, 0}, {0.021f, 0.06f}}, 7), Place({0, 0.66f, 0}), {0.55f, 0.48f, 0.34f},
         Tex(Surface::Cloth));
  ToolHand(m, 0);
  return m;
}

MeshData ToolTorch() {
  MeshData m;
  Append(m, Lathe({{0.018f, -0.16f}, {0.026f, 0.2f}}, 7), Place({0, 0, 0}), {0.4f, 0.27f, 0.15f},
         Tex(Surface::Bark));
  Append(m, Lathe({{0.03f, 0}, {0.04f, 0.05f}, {0.034f, 0.1f}}, 7), Place({0, 0.16f, 0}),
         {0.2f, 0.15f, 0.1f}, Tex(Surface::Cloth));  // the pitch-soaked rag
  ToolHand(m, -0.06f);
  return m;
}

// A short bow held upright at its grip, the string towards the eye.
MeshData ToolBow() {
  MeshData m;
  const Vec4 wood = Tex(Surface::Wood);
  const Vec3 limb{0.42f, 0.27f, 0.14f};
  constexpr int kSegments = 6;
  Vec3 tips[2];
  for (int side = 0; side < 2; ++side) {
    const float sign = side ? -1.f : 1.f;
    Vec3 from{0, 0, 0};
    for (int i = 1; i <= kSegments; ++i) {
      const float t = static_cast<float>(i) / kSegments;
      const Vec3 to{0, sign * 0.36f * t, 0.09f * t * t};
      const Vec3 d = to - from;
      const float len = glm::length(d);
      const float tilt = glm::degrees(std::atan2(d.z, d.y * sign)) * sign;
      Append(m, Lathe({{0.014f - 0.006f * t, 0}, {0.012f - 0.006f * t, len}}, 5),
             Place(from, {tilt + (side ? 180.f : 0.f), 0, 0}), limb, wood);
      from = to;
    }
    tips[side] = from;
  }
  AddBox(m, {0, 0, 0}, {0.03f, 0.09f, 0.035f}, {0.3f, 0.2f, 0.12f}, Tex(Surface::Cloth));
  const Vec3 mid = (tips[0] + tips[1]) * 0.5f;
  AddBox(m, mid, {0.003f, glm::length(tips[0] - tips[1]), 0.003f}, {0.9f, 0.88f, 0.8f},
         Tex(Surface::Plain));
  ToolHand(m, 0);
  return m;
}

using Builder = std::function<MeshData()>;

const std::vector<std::pair<std::string_view, Builder>>& Builders() {
  static const std::vector<std::pair<std::string_view, Builder>> table = {
      {"pine", [] { return Pine(1, 9.f, 4); }},
      {"pine_tall", [] { return Pine(2, 13.f, 5); }},
      {"pine_small", [] { return Pine(3, 5.5f, 3); }},
      {"broadleaf", [] { return Broadleaf(4, 8.f, kLeafGreen, kBark, 5); }},
      {"broadleaf_wide",
       [] {
         return Broadleaf(5, 10.f, kLeafGreen * Vec3{1.1f, 0.95f, 0.8f}, kBark, 7);
       }},
      {"birch",
       [] {
         return Broadleaf(6, 9.f, {0.48f, 0.6f, 0.25f}, kBirchBark, 4);
       }},
      {"dead_tree", [] { return DeadTree(7, 7.f); }},
      {"bush",
       [] {
         return Bush(8, {0.24f, 0.42f, 0.18f});
       }},
      {"bush_berry",
       [] {
         return Bush(9, {0.2f, 0.36f, 0.2f});
       }},
      {"grass",
       [] {
         return GrassTuft(10, {0.36f, 0.56f, 0.22f}, 6, 0.45f);
       }},
      {"grass_dry",
       [] {
         return GrassTuft(11, {0.62f, 0.58f, 0.3f}, 5, 0.5f);
       }},
      {"flowers", [] { return Flowers(12); }},
      {"reeds", [] { return Reeds(13); }},
      {"rock",
       [] {
         return Rock(14, {1.f, 0.7f, 0.9f});
       }},
      {"rock_flat",
       [] {
         return Rock(15, {1.3f, 0.45f, 1.1f});
       }},
      {"boulder",
       [] {
         return Rock(16, {1.f, 0.9f, 1.f});
       }},
      {"log", [] { return Log(17, 3.f, 0.25f); }},
      {"stump", [] { return Stump(18); }},
      {"pistol", [] { return Pistol(); }},
      {"pistol_mag", [] { return PistolMagazine(); }},
      {"rifle", [] { return Rifle(); }},
      {"rifle_mag", [] { return RifleMagazine(); }},
      {"hands_pistol", [] { return HandsPistol(); }},
      {"hands_rifle", [] { return HandsRifle(); }},
      {"torso", [] { return Torso(0.36f, 0.48f, 0); }},
      {"torso_lean", [] { return Torso(0.3f, 0.44f, 0); }},
      {"torso_heavy", [] { return Torso(0.4f, 0.5f, 1.f); }},
      {"mask", [] { return Mask(); }},
      {"club", [] { return Club(); }},
      {"tool_axe", [] { return ToolAxe(false); }},
      {"tool_pickaxe", [] { return ToolAxe(true); }},
      {"tool_spear", [] { return ToolSpear(); }},
      {"tool_torch", [] { return ToolTorch(); }},
      {"tool_bow", [] { return ToolBow(); }},
  };
  return table;
}

}  // namespace

MeshData BuildModel(std::string_view name, int lod) {
  // Welded: the renderer facets each triangle in its shader.
  for (const auto& [model, build] : Builders())
    if (model == name) {
      g_far = lod > 0;
      MeshData m = build();
      g_far = false;
      return m;
    }
  return {};
}

const MeshData* FindModel(std::string_view name, int lod) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<MeshData>, std::less<>> cache;
  const std::pair<std::string, int> key{std::string(name), lod > 0 ? 1 : 0};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  MeshData m = BuildModel(name, key.second);
  if (m.vertices.empty()) return nullptr;
  auto& slot = cache[key];
  slot = std::make_unique<MeshData>(std::move(m));
  return slot.get();
}

const std::vector<std::string_view>& ModelNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const auto& entry : Builders()) all.push_back(entry.first);
    return all;
  }();
  return names;
}

}  // namespace engine::gl
