#pragma once
// The world's generated models, by name: trees of several kinds, bushes, grass, reeds, rocks,
// logs and stumps, and the first-person weapons and hands. Each is built in code from a fixed
// seed (the same name always gives the same mesh), faceted for the stylised low-poly look, at
// its real size in metres with its foot (or, for a weapon, its grip) at the origin. Plain CPU
// work: no GL.
//
// A vertex names its surface texture in aux.x (surface + 1), or 0 where the renderer's own look
// applies (a weapon's frame takes the character's material that way), and in aux.y how far the
// wind bends it.
#include <string_view>
#include <vector>

#include "engine/gl/mesh_builder.h"

namespace engine::gl {

// nullptr for a name that is not a model. Built on first use and kept. `lod` 1 is the far
// version: the same shape with fewer sides, for what stands far from the eye.
const MeshData* FindModel(std::string_view name, int lod = 0);
const std::vector<std::string_view>& ModelNames();

// The model built afresh (what FindModel keeps), empty for an unknown name.
MeshData BuildModel(std::string_view name, int lod = 0);

}  // namespace engine::gl
