/*
 * Builds each surface in two passes on the CPU. MakeSurfaceTexture looks up a recipe, samples it
 * at every pixel centre into a float buffer while adding up brightness, then turns the buffer into
 * albedo and normal bytes. The passes can't be merged: the albedo gain needs the mean of the whole
 * buffer, and a normal needs the heights of the neighbouring pixels. Recipes mix smooth lattice
 * noise with cell noise, both of which wrap their grid coordinates before hashing, so opposite
 * edges meet. Seeds are constants, so nothing carries over from one call to the next.
 */
#include "engine/gl/surface_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::gl {

namespace {

constexpr float kTau = 6.2831853f;

// The arithmetic is unsigned, so overflow wraps by definition and the result doesn't vary between
// platforms. Changing a constant here changes the look of every surface.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Keeps the low 24 bits, which a float holds exactly. Both ends can occur: 0 gives 0 and 0xffffff
// gives exactly 1.
float Unit(uint32_t h) {
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// The % operator keeps the sign of v, so negatives need lifting: Wrap(-1, 5) has m = -1 and
// returns 4. The period must be above zero.
int Wrap(int v, int period) {
  const int m = v % period;
  return m < 0 ? m + period : m;
}

// Value noise over a lattice that repeats every px cells along x and py along y: (u, v) in
// 0 .. 1 covers the lattice exactly once, so every texture tiles.
float Value(float u, float v, int px, int py, uint32_t seed) {
  const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // Eases the blend so that its slope is zero at lattice points; a plain linear blend would show
  // creases along the grid. For example 0.25 becomes 0.156.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const auto at = [&](int i, int j) { return Unit(Hash(Wrap(i, px), Wrap(j, py), seed)); };
  // In the last cell ix + 1 equals px and wraps to column 0, so the right edge blends into the
  // left one. The same holds for rows.
  const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Octaves of value noise, 0 .. 1; each octave doubles both periods.
float Fbm(float u, float v, int px, int py, int octaves, uint32_t seed) {
  float sum = 0, amplitude = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave has its own seed, so the finer layers don't repeat the pattern of the coarser
    // ones.
    sum += amplitude * Value(u, v, px, py, seed + 101u * static_cast<uint32_t>(o));
    total += amplitude;
    amplitude *= 0.5f;
    px *= 2;
    py *= 2;
  }
  // Dividing by the summed amplitudes (1 + 0.5 + 0.25 = 1.75 for three octaves) keeps the result
  // in 0 .. 1. At least one octave is needed, or this is 0 / 0.
  return sum / total;
}

// Cells around seeded points on a `cells` x `cells` grid that repeats: the distance to the
// nearest point (f1), to the second nearest (f2), in cell units, and the nearest cell's id.
struct Cells {
  // 9 is larger than any distance the 3 x 3 search can find, so both values are always replaced.
  float f1 = 9, f2 = 9;
  uint32_t id = 0;
  float cx = 0, cy = 0;  // offset from the nearest point
};

// Looks only at the cell holding the sample and its eight neighbours. The jitter keeps each point
// 0.15 to 0.85 of the way across its cell, so a point two cells off is more than 1.15 away.
Cells Worley(float u, float v, int cells, uint32_t seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  Cells c;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = ix + dx, gy = iy + dy;
      // The hash takes the wrapped cell but the position below uses the unwrapped one. A cell
      // across the border therefore keeps the same point and id while its distance is still
      // measured on the near side.
      const uint32_t h = Hash(Wrap(gx, cells), Wrap(gy, cells), seed);
      const float px = static_cast<float>(gx) + 0.15f + 0.7f * Unit(h);
      // Remixes the hash for the second coordinate; using h again would put every point on its
      // cell's diagonal.
      const float py = static_cast<float>(gy) + 0.15f + 0.7f * Unit(h * 747796405u + 1u);
      const float ddx = x - px, ddy = y - py;
      const float d = std::sqrt(ddx * ddx + ddy * ddy);
      if (d < c.f1) {
        // The old nearest has to move to f2 before f1 is overwritten.
        c.f2 = c.f1;
        c.f1 = d;
        c.id = h;
        c.cx = ddx;
        c.cy = ddy;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

// The edges may be given in falling order to get a falling ramp: Smooth(0.38, 0.12, x) is 0 from
// 0.38 up, 0.5 at 0.25 and 1 from 0.12 down. Equal edges would divide by zero.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Colours may go somewhat above 1; they are clamped only when written as bytes, after the gain.
struct Texel {
  float height = 0.5f;  // 0 .. 1, for the normal map
  float r = 1, g = 1, b = 1;
};

struct Recipe {
  std::function<Texel(float u, float v)> texel;
  float relief;  // how steep the normal map makes the height
};

Texel Grey(float height, float tone) {
  return {height, tone, tone, tone};
}

// To keep a recipe tiling, noise periods must be whole numbers and each sine must make whole turns
// over 0 .. 1. Unequal periods stretch the noise: 10 by 2 gives streaks running along v. The last
// argument of each noise call is its seed.
Recipe RecipeOf(Surface s) {
  switch (s) {
    case Surface::Plain:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 4, 4, 4, 1);
                return Grey(n, 0.9f + 0.1f * n);
              },
              0.6f};
    case Surface::Bark:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 10, 2, 4, 2);
                // Folds the noise about its middle: 0.5 becomes a crest of 1, while 0 and 1 both
                // become 0. Squaring then narrows the crests.
                const float ridge = 1.f - std::abs(2 * n - 1);
                const float h = ridge * ridge;
                const float crack = Smooth(0.15f, 0.45f, h);
                const float tone = 0.45f + 0.55f * crack * (0.85f + 0.15f * Fbm(u, v, 4, 4, 2, 3));
                return Texel{h, tone * 1.02f, tone, tone * 0.96f};
              },
              3.f};
    case Surface::Wood:
      return {[](float u, float v) {
                const float planks = 4;
                const float plank = std::floor(u * planks);
                const float local = u * planks - plank;
                // Falls to 0 at both edges of a plank, over 5% of its width each. This also
                // darkens the jump where the grain changes seed from one plank to the next.
                const float seam = Smooth(0.f, 0.05f, local) * Smooth(1.f, 0.95f, local);
                const float grain = Fbm(u, v, 32, 2, 3, 5 + static_cast<uint32_t>(plank));
                // The three whole turns across a plank are bent by the grain, so the rings wander
                // instead of running straight.
                const float rings = 0.5f + 0.5f * std::sin((local * 3 + grain * 4) * kTau);
                const float tone = (0.72f + 0.2f * Unit(Hash(static_cast<int>(plank), 0, 6))) *
                                   (0.82f + 0.18f * rings) * (0.35f + 0.65f * seam);
                return Texel{seam * (0.8f + 0.2f * grain), tone * 1.03f, tone, tone * 0.95f};
              },
              2.f};
    case Surface::Stone:
      return {[](float u, float v) {
                const Cells c = Worley(u, v, 5, 7);
                // Zero on the border between two cells and growing inwards. Below 0.02 it is all
                // joint, above 0.16 all stone.
                const float edge = c.f2 - c.f1;
                const float stone = Smooth(0.02f, 0.16f, edge);
                const float n = Fbm(u, v, 8, 8, 3, 8);
                const float tone =
                    (0.55f + 0.45f * stone) * (0.8f + 0.2f * Unit(c.id)) * (0.9f + 0.1f * n);
                return Grey(stone * (0.75f + 0.25f * n), tone);
              },
              3.f};
    case Surface::Rock:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 4, 4, 5, 9);
                const float strata = 0.5f + 0.5f * std::sin((v * 6 + n * 1.5f) * kTau);
                const Cells c = Worley(u, v, 4, 10);
                const float crack = Smooth(0.f, 0.05f, c.f2 - c.f1);
                const float h = (0.6f * n + 0.25f * strata) * (0.6f + 0.4f * crack);
                const float tone = (0.62f + 0.38f * h) * (0.7f + 0.3f * crack);
                return Texel{h, tone, tone * 0.99f, tone * 0.97f};
              },
              2.5f};
    case Surface::Cloth:
      return {[](float u, float v) {
                const float threads = 48;
                const float wu = 0.5f + 0.5f * std::sin(u * threads * kTau);
                const float wv = 0.5f + 0.5f * std::sin(v * threads * kTau);
                // A checkerboard picks which thread lies on top. The thread count must stay even,
                // or two squares of the same kind would meet at the texture's edge.
                const bool over = (static_cast<int>(std::floor(u * threads)) +
                                   static_cast<int>(std::floor(v * threads))) %
                                      2 ==
                                  0;
                const float weave = over ? wu : wv;
                const float n = Fbm(u, v, 6, 6, 3, 11);
                return Grey(weave * 0.7f + 0.3f * n, 0.8f + 0.12f * weave + 0.08f * n);
              },
              1.2f};
    case Surface::Fur:
      return {[](float u, float v) {
                const float strands = Fbm(u, v, 48, 6, 2, 12);
                const float clumps = Fbm(u, v, 6, 4, 3, 13);
                const float h = strands * 0.7f + clumps * 0.3f;
                const float tone = 0.55f + 0.45f * h;
                return Texel{h, tone * 1.02f, tone, tone * 0.97f};
              },
              2.f};
    case Surface::Grass:
      return {[](float u, float v) {
                const float blades = Fbm(u, v, 48, 16, 2, 14);
                const float patches = Fbm(u, v, 3, 3, 3, 15);
                // Stays 0 until the noise passes 0.55, then shifts the colour by raising red and
                // lowering blue.
                const float dry = Smooth(0.55f, 0.8f, Fbm(u, v, 2, 2, 2, 16));
                const float tone = 0.7f + 0.3f * blades;
                return Texel{blades, tone * (0.88f + 0.22f * dry), tone * (0.92f + 0.08f * patches),
                             tone * (0.8f - 0.2f * dry)};
              },
              1.5f};
    case Surface::Dirt:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 6, 6, 4, 17);
                const Cells c = Worley(u, v, 12, 18);
                // The falling ramp makes a round bump about the cell's point, and the id test
                // leaves a bump in roughly 45% of the cells.
                const float pebble = Smooth(0.38f, 0.12f, c.f1) * (Unit(c.id) > 0.55f ? 1.f : 0.f);
                const float h = n * 0.7f + pebble * 0.5f;
                const float tone = 0.7f + 0.25f * n + 0.15f * pebble;
                return Texel{h, tone * 1.03f, tone, tone * 0.94f};
              },
              2.f};
    case Surface::Sand:
      return {[](float u, float v) {
                const float fine = Fbm(u, v, 32, 32, 2, 19);
                const float warp = Fbm(u, v, 3, 3, 2, 20);
                const float ripple = 0.5f + 0.5f * std::sin((v * 8 + warp * 1.2f) * kTau);
                const float h = ripple * 0.6f + fine * 0.4f;
                const float tone = 0.85f + 0.1f * fine + 0.05f * ripple;
                return Texel{h, tone, tone * 0.98f, tone * 0.93f};
              },
              1.2f};
    case Surface::Ash:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 5, 5, 4, 21);
                // The flecks sit on a fixed 128 x 128 grid whatever the texture size, and about 3%
                // of its squares are lit. At 1024 pixels one fleck is 8 pixels wide.
                const float fleck =
                    Unit(Hash(static_cast<int>(u * 128), static_cast<int>(v * 128), 22)) > 0.97f
                        ? 1.f
                        : 0.f;
                const float tone = 0.55f + 0.3f * n + 0.25f * fleck;
                return Grey(n, tone);
              },
              1.5f};
    case Surface::Leaves:
      return {[](float u, float v) {
                const Cells c = Worley(u, v, 9, 23);
                const float leaf = Smooth(0.75f, 0.2f, c.f1);
                // A thin slanted line through the cell's point, where cx + 0.3 * cy is near 0;
                // multiplying by leaf ends it at the leaf's rim.
                const float vein = Smooth(0.06f, 0.f, std::abs(c.cx + c.cy * 0.3f)) * leaf;
                const float tone =
                    (0.65f + 0.35f * Unit(c.id)) * (0.7f + 0.3f * leaf) + 0.1f * vein;
                return Texel{leaf, tone * (0.9f + 0.1f * Unit(c.id * 3u)), tone, tone * 0.85f};
              },
              2.f};
    case Surface::Metal:
      return {[](float u, float v) {
                const float brushed = Fbm(u, v, 2, 96, 2, 24);
                const float wear = Fbm(u, v, 4, 4, 3, 25);
                const float tone = 0.82f + 0.1f * brushed + 0.08f * wear;
                return Grey(brushed * 0.3f, tone);
              },
              0.5f};
    case Surface::Thatch:
      return {[](float u, float v) {
                const float straw = Fbm(u, v, 64, 3, 2, 26);
                const float rows = 0.5f + 0.5f * std::sin(v * 6 * kTau);
                const float h = straw * 0.7f + rows * 0.3f;
                const float tone = 0.6f + 0.4f * h;
                return Texel{h, tone * 1.04f, tone, tone * 0.86f};
              },
              2.5f};
    case Surface::Skin:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 5, 5, 3, 27);
                return Texel{n, 0.9f + 0.1f * n, 0.88f + 0.1f * n, 0.87f + 0.1f * n};
              },
              0.4f};
    case Surface::Camo:
      return {[](float u, float v) {
                const float n = Fbm(u, v, 3, 3, 4, 28);
                const float m = Fbm(u, v, 4, 4, 3, 29);
                // Hard thresholds give three flat tones with sharp borders. The first test wins
                // where both patterns overlap.
                const float tone = n > 0.55f ? 0.55f : (m > 0.5f ? 0.78f : 1.f);
                return Grey(0.5f + 0.2f * (n - 0.5f), tone);
              },
              0.6f};
  }
  // Reached only for a value outside the enum: plain white with no relief.
  return {[](float, float) { return Texel{}; }, 0.f};
}

}  // namespace

// The names must stay in the enum's order, since the value is the index. Values out of range read
// as "plain".
std::string_view SurfaceName(Surface s) {
  static constexpr std::array<std::string_view, kSurfaceCount> kNames = {
      "plain", "bark", "wood", "stone",  "rock",  "cloth",  "fur",  "grass",
      "dirt",  "sand", "ash",  "leaves", "metal", "thatch", "skin", "camo"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < kSurfaceCount ? kNames[static_cast<size_t>(i)] : "plain";
}

SurfaceTexture MakeSurfaceTexture(Surface surface, int size) {
  // Rounds the clamped size up to a power of two: 100 gives 128, 0 gives 16 and 3000 gives 1024.
  int n = 16;
  while (n < std::clamp(size, 16, 1024)) n *= 2;
  const Recipe recipe = RecipeOf(surface);
  std::vector<Texel> texels(static_cast<size_t>(n) * static_cast<size_t>(n));
  double luminance = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Samples pixel centres, so u and v never reach 0 or 1 and a recipe's floor(u * 4) stays
      // within 0 .. 3.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(n);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
      Texel t = recipe.texel(u, v);
      texels[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)] = t;
      luminance += 0.3 * t.r + 0.59 * t.g + 0.11 * t.b;
    }
  // Detail around a light neutral: the mean comes to the same brightness on every surface, so
  // a look's colour means the same whatever texture it wears.
  const float mean = static_cast<float>(luminance / static_cast<double>(texels.size()));
  // A mean of 0.6 gives a gain of about 1.37. The guard keeps an almost black surface from being
  // blown up or divided by zero.
  const float gain = mean > 1e-3f ? 0.82f / mean : 1.f;

  SurfaceTexture out;
  out.size = n;
  out.albedo.resize(texels.size() * 4);
  out.normal.resize(texels.size() * 4);
  const auto byte = [](float v) {
    // Rounds to nearest, so 0.5 is stored as 128 and a flat normal as 128, 128, 255.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
  };
  const auto height = [&](int x, int y) {
    // Neighbours past an edge come from the opposite side, so the relief has no seam when tiled.
    return texels[static_cast<size_t>(Wrap(y, n)) * static_cast<size_t>(n) +
                  static_cast<size_t>(Wrap(x, n))]
        .height;
  };
  // Relief per texel, in units of the texture's width: a fixed look whatever the size.
  const float strength = recipe.relief * static_cast<float>(n) / 128.f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x);
      const Texel& t = texels[i];
      out.albedo[i * 4 + 0] = byte(t.r * gain);
      out.albedo[i * 4 + 1] = byte(t.g * gain);
      out.albedo[i * 4 + 2] = byte(t.b * gain);
      out.albedo[i * 4 + 3] = 255;
      // Half the difference between the two neighbours is the slope per pixel. Doubling the size
      // roughly halves that slope, and the doubled strength makes up for it.
      const float dx = (height(x + 1, y) - height(x - 1, y)) * 0.5f * strength;
      const float dy = (height(x, y + 1) - height(x, y - 1)) * 0.5f * strength;
      const float len = std::sqrt(dx * dx + dy * dy + 1.f);
      // The normal leans away from rising height, hence the minus. With dx = 1 and dy = 0, len is
      // 1.414, so red is 0.146 (byte 37) and blue 0.854 (byte 218).
      out.normal[i * 4 + 0] = byte(0.5f - 0.5f * dx / len);
      out.normal[i * 4 + 1] = byte(0.5f - 0.5f * dy / len);
      out.normal[i * 4 + 2] = byte(0.5f + 0.5f / len);
      out.normal[i * 4 + 3] = 255;
    }
  return out;
}

std::vector<SurfaceTexture> MakeSurfaceTextures(int size) {
  std::vector<SurfaceTexture> all;
  all.reserve(kSurfaceCount);
  for (int s = 0; s < kSurfaceCount; ++s) all.push_back(MakeSurfaceTexture(Surface(s), size));
  return all;
}

}  // namespace engine::gl
