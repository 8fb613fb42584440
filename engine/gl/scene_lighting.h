#pragma once
// The forward pass's light, fog and weather uniforms, from the environment: the sun or moon,
// the ambient light (lifted by a lightning flash), the fog and the ground's wetness.
#include "engine/gl/gl_program.h"
#include "engine/render.h"

namespace engine::gl {

// The fog colour the world fades into this frame (the flash lights the haze too); the clear
// colour behind the sky uses it as well.
Vec3 FogColorNow(const Environment& env);
// Sets uSunDir, uSunColor, uAmbient, uFogColor, uFogDensity, uWetness and uSheenColor.
void SetSceneLighting(GlProgram& program, const Environment& env);

}  // namespace engine::gl
