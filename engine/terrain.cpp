#include "engine/terrain.h"

#include <algorithm>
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

namespace engine {

namespace {

struct Cell {
  int i, j;      // the cell's lower corner
  float fx, fz;  // 0 .. 1 within it
};

Cell Locate(const HeightField& f, float x, float z) {
  const float gx =
      std::clamp((x + f.width / 2) / f.cellWidth(), 0.f, static_cast<float>(f.columns - 1));
  const float gz =
      std::clamp((z + f.depth / 2) / f.cellDepth(), 0.f, static_cast<float>(f.rows - 1));
  Cell c;
  c.i = std::min(static_cast<int>(gx), f.columns - 2);
  c.j = std::min(static_cast<int>(gz), f.rows - 2);
  c.fx = gx - static_cast<float>(c.i);
  c.fz = gz - static_cast<float>(c.j);
  return c;
}

}  // namespace

HeightField HeightField::Flat(float width, float depth, int columns, int rows) {
  HeightField f;
  f.width = width;
  f.depth = depth;
  f.columns = std::max(columns, 2);
  f.rows = std::max(rows, 2);
  f.heights.assign(static_cast<size_t>(f.columns) * static_cast<size_t>(f.rows), 0.f);
  return f;
}

Vec3 HeightField::Point(int column, int row) const {
  return {-width / 2 + cellWidth() * static_cast<float>(column), At(column, row),
          -depth / 2 + cellDepth() * static_cast<float>(row)};
}

float HeightField::At(int column, int row) const {
  return heights[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                 static_cast<size_t>(column)];
}

float& HeightField::At(int column, int row) {
  return heights[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                 static_cast<size_t>(column)];
}

float HeightField::Height(float x, float z) const {
  if (!valid()) return 0;
  const Cell c = Locate(*this, x, z);
  const float h00 = At(c.i, c.j), h11 = At(c.i + 1, c.j + 1);
  // The diagonal runs from (i, j) to (i + 1, j + 1): below it (fx > fz) the triangle with
  // (i + 1, j), above it the one with (i, j + 1).
  if (c.fx >= c.fz) {
    const float h10 = At(c.i + 1, c.j);
    return h00 + (h10 - h00) * c.fx + (h11 - h10) * c.fz;
  }
  const float h01 = At(c.i, c.j + 1);
  return h00 + (h11 - h01) * c.fx + (h01 - h00) * c.fz;
}

Vec3 HeightField::Normal(float x, float z) const {
  if (!valid()) return {0, 1, 0};
  const Cell c = Locate(*this, x, z);
  const float dx = cellWidth(), dz = cellDepth();
  const float h00 = At(c.i, c.j), h11 = At(c.i + 1, c.j + 1);
  float sx, sz;  // slopes along x and z
  if (c.fx >= c.fz) {
    const float h10 = At(c.i + 1, c.j);
    sx = (h10 - h00) / dx;
    sz = (h11 - h10) / dz;
  } else {
    const float h01 = At(c.i, c.j + 1);
    sx = (h11 - h01) / dx;
    sz = (h01 - h00) / dz;
  }
  return glm::normalize(Vec3{-sx, 1, -sz});
}

float HeightField::MinHeight() const {
  return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end());
}

float HeightField::MaxHeight() const {
  return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
}

}  // namespace engine
