#include "engine/terrain.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

uint32_t Hash(int x, int z, unsigned seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(z) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Lattice(int x, int z, unsigned seed) {
  return static_cast<float>(Hash(x, z, seed) & 0xffffffu) / static_cast<float>(0xffffff);
}

float ValueNoise(float x, float z, unsigned seed) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  float tx = x - fx, tz = z - fz;
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed);
  const float c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
  return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
}

}  // namespace

float TerrainHeight(unsigned seed, Vec3 size, float x, float z) {
  // Four features across the field at the coarsest octave: rolling hills rather than noise.
  const float u = (size.x > 0 ? x / size.x : 0) + 0.5f;
  const float v = (size.z > 0 ? z / size.z : 0) + 0.5f;
  float sum = 0, amplitude = 1, total = 0, frequency = 4;
  for (int octave = 0; octave < 5; ++octave) {
    sum += amplitude * ValueNoise(u * frequency, v * frequency, seed + 977u * octave);
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2;
  }
  return size.y * (sum / total);
}

}  // namespace engine
