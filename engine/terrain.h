#pragma once
// The height field of a terrain shape (MeshRenderer::Shape::Terrain): one function that the
// renderer's mesh, navigation and anything that stands on the ground all sample.
#include "engine/math.h"

namespace engine {

// The surface height at local (x, z) of a terrain over size.x by size.z (centred on the origin
// in XZ), heights 0 .. size.y, shaped by `seed`.
float TerrainHeight(unsigned seed, Vec3 size, float x, float z);

}  // namespace engine
