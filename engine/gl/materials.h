#pragma once
// Named looks a MeshRenderer can ask for instead of a plain colour (a character's skin, wood,
// water). Without textures a look is a colour and a two-tone pattern, which is also what keeps
// characters, creatures and items apart where colour alone would not.
#include <string_view>

#include "engine/math.h"

namespace engine::gl {

enum class Pattern { Plain = 0, Bands = 1, Checks = 2, Spots = 3 };

struct Look {
  Color color;
  Pattern pattern = Pattern::Plain;
  Vec3 patternTint{0, 0, 0};
};

// The look of a material name (case-insensitive), or nullptr for a name the renderer does not
// know (the renderer then uses the object's colour).
const Look* FindLook(std::string_view material);

}  // namespace engine::gl
