#pragma once
// The surface textures of the world, made in code from seeded noise: an albedo (colour detail
// around a light neutral, which a look's colour tints) and a normal map (the relief: bark
// grooves, planks, cobbles, weave, strands) for every surface. Every texture tiles, and the
// same size always gives the same pixels. Plain CPU work: no GL.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::gl {

// The layers of the renderer's texture arrays, in layer order.
enum class Surface : int {
  Plain = 0,
  Bark,
  Wood,
  Stone,
  Rock,
  Cloth,
  Fur,
  Grass,
  Dirt,
  Sand,
  Ash,
  Leaves,
  Metal,
  Thatch,
  Skin,
  Camo,
};
inline constexpr int kSurfaceCount = 16;

std::string_view SurfaceName(Surface s);

struct SurfaceTexture {
  int size = 0;
  std::vector<uint8_t> albedo;  // size * size RGBA, rows top first
  std::vector<uint8_t> normal;  // size * size RGBA: tangent-space normal in RGB (0.5 = flat)
};

// One surface at `size` x `size` pixels (a power of two, 16 .. 1024).
SurfaceTexture MakeSurfaceTexture(Surface surface, int size);
// Every surface in layer order.
std::vector<SurfaceTexture> MakeSurfaceTextures(int size);

}  // namespace engine::gl
