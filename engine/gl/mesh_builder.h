#pragma once
// Geometry made in code for the shapes a MeshRenderer names. Everything here is plain CPU data
// (no GL), so the shapes can be checked without a display.
//
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points along the outward normal.
// In the left-handed world that is clockwise as seen from outside, which is what the renderer
// tells GL is the front face.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/terrain.h"

namespace engine::gl {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color{1, 1, 1};  // multiplied with the object's colour (terrain shading)
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  size_t triangleCount() const { return indices.size() / 3; }
};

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

// The terrain's surface height at local (x, z), the same function the mesh samples (it lives in
// the engine, since navigation stands on it too).
using engine::TerrainHeight;

}  // namespace engine::gl
