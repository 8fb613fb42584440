#pragma once
// Geometry made in code for the shapes a MeshRenderer names. Everything here is plain CPU data
// (no GL), so the shapes can be checked without a display.
//
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points along the outward normal.
// In the left-handed world that is clockwise as seen from outside, which is what the renderer
// tells GL is the front face.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include "engine/math.h"
#include "engine/terrain.h"

namespace engine::gl {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color{1, 1, 1};  // multiplied with the object's colour (terrain shading)
  // x: the surface texture of a model's part + 1 (0: the renderer's look), y: how far the wind
  // bends this vertex (0 at a plant's foot, 1 at its tip). On a terrain, the four surface
  // weights of the height field (dirt, rock, sand, ash; grass is the rest).
  Vec4 aux{0, 0, 0, 0};
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  size_t triangleCount() const { return indices.size() / 3; }
};

// The smallest sphere around the origin-centred box of the vertices (what culling tests).
struct Bounds {
  Vec3 center{0, 0, 0};
  float radius = 0;
};
Bounds BoundsOf(const MeshData& m);

// Every triangle with its own three vertices and its face's normal: the faceted look of the
// stylised world, and what keeps a surface texture from smearing across a triangle.
MeshData Facet(const MeshData& m);
// Appends `part` to `into`, placed by `transform` (normals follow), its vertices coloured by
// `color` and given `aux`.
void Append(MeshData& into, const MeshData& part, const glm::mat4& transform, Vec3 color, Vec4 aux);

// Unit shapes, centred on the origin; the renderer scales them by the renderer's size.
MeshData MakeBox();                                      // 1 x 1 x 1
MeshData MakeSphere(int segments = 24, int rings = 16);  // diameter 1
MeshData MakeCylinder(int segments = 24);                // diameter 1, height 1 along Y
MeshData MakeCone(int segments = 24);                    // base diameter 1 at y = -0.5, tip at 0.5
MeshData MakePlane();                                    // 1 x 1 in XZ at y = 0, facing +Y

// A capsule keeps round caps only at its own proportions, so it is built at its real size:
// total height along Y (at least the diameter), centred on the origin.
MeshData MakeCapsule(float radius, float height, int segments = 20, int cap_rings = 8);

// A height field over size.x by size.z, centred on the origin in XZ, heights 0 .. size.y.
// `resolution` quads per side (clamped to 2 .. 512).
MeshData MakeTerrain(unsigned seed, int resolution, Vec3 size);
// The cells [column0, column1) x [row0, row1) of a height field, smooth-shaded, with the
// surface weights in each vertex's aux (a terrain is drawn in tiles, each culled on its own).
MeshData MakeTerrainTile(const HeightField& field, int column0, int row0, int column1, int row1);
// A flat grid of `cells` x `cells` quads over 1 x 1 in XZ at y = 0, facing +Y: water, whose
// vertices the shader moves.
MeshData MakeGrid(int cells);

// The terrain's surface height at local (x, z), the same function the mesh samples (it lives in
// the engine, since navigation stands on it too).
using engine::TerrainHeight;

}  // namespace engine::gl
