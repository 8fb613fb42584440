#pragma once
// The ground's shape, one source for everything that stands on it: the renderer's mesh, the
// physics collider and the navigation mesh all read the same heights, so what is seen is what
// is walked on and what the creatures plan over.
//
// Two kinds: a seeded field of rolling hills (TerrainHeight, for tests and quick scenes) and a
// HeightField, a grid of heights made from a level's content with the surface each point shows.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

// The surface height at local (x, z) of a terrain over size.x by size.z (centred on the origin
// in XZ), heights 0 .. size.y, shaped by `seed`.
float TerrainHeight(unsigned seed, Vec3 size, float x, float z);

// The surfaces a terrain blends between, in the order of HeightField::surface's channels; grass
// is what the other four leave.
enum class TerrainSurface { Dirt = 0, Rock = 1, Sand = 2, Ash = 3 };

// Heights on a regular grid over width by depth (local x, z centred on the origin), `columns`
// points along x and `rows` along z. Between points the surface is the pair of triangles the
// renderer draws: each cell is cut along its diagonal from (i, j) to (i + 1, j + 1), so a height
// read here is exactly the height of the drawn and collided ground.
struct HeightField {
  float width = 0, depth = 0;
  int columns = 0, rows = 0;
  std::vector<float> heights;  // rows * columns, row (z) after row
  // How much of each surface a point shows, 0 .. 255 a channel (TerrainSurface order); grass
  // shows where the four sum to less than 255. Empty: grass everywhere.
  std::vector<std::array<uint8_t, 4>> surface;

  // A flat field of `columns` x `rows` points at height 0.
  static HeightField Flat(float width, float depth, int columns, int rows);

  bool valid() const {
    return columns >= 2 && rows >= 2 && width > 0 && depth > 0 &&
           heights.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows);
  }
  float cellWidth() const { return width / static_cast<float>(columns - 1); }
  float cellDepth() const { return depth / static_cast<float>(rows - 1); }
  // The grid point's local position.
  Vec3 Point(int column, int row) const;
  float At(int column, int row) const;
  float& At(int column, int row);
  // The surface height at local (x, z); outside the grid, the height at the nearest edge.
  float Height(float x, float z) const;
  // The upward normal of the surface at local (x, z) (of the triangle there).
  Vec3 Normal(float x, float z) const;
  // Lowest and highest point.
  float MinHeight() const;
  float MaxHeight() const;
};

}  // namespace engine
