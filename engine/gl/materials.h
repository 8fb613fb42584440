#pragma once
// Named looks a MeshRenderer (or a model's part, or a creature body's part) can ask for instead
// of a plain colour: a colour, the generated surface texture it wears (engine/gl/
// surface_textures.h) and how finely, and how much it shines. Characters, creatures, items and
// the wild are told apart by these at a glance.
#include <string_view>
#include <vector>

#include "engine/gl/surface_textures.h"
#include "engine/math.h"

namespace engine::gl {

struct Look {
  Color color;
  Surface surface = Surface::Plain;
  float texScale = 1.f;  // texture repeats per metre
  float shine = 0.f;     // 0 matte .. 1 polished (the size and strength of the highlight)
};

// The look of a material name (case-insensitive), or nullptr for a name the renderer does not
// know (the renderer then uses the object's colour on the plain surface).
const Look* FindLook(std::string_view material);
// Every name FindLook knows, for tools and tests.
std::vector<std::string_view> LookNames();

}  // namespace engine::gl
