#pragma once
// GLSL of the renderer's own passes (the sky and rain passes keep theirs). One body serves OpenGL
// 3.3 core and OpenGL ES 3.0: the version line, the precisions ES needs and the quality options
// are put in front at run time.
#include <string>

namespace engine::gl {

enum class GlslDialect { Core330, Es300 };

// "#version 330 core" or "#version 300 es" plus default precisions (for ES also of the array and
// shadow samplers), with a trailing newline.
std::string ShaderPreamble(GlslDialect dialect);
// The version line alone, as Dear ImGui's GL3 backend wants it.
const char* ImGuiGlslVersion(GlslDialect dialect);

// What a quality preset changes in the lit pass.
struct MeshShaderOptions {
  int shadowTaps = 8;  // 0 (no shadows), 1, 4 or 8
  bool normalMaps = true;
};

// The lit pass: every mesh, terrain and water, instanced (engine/gl/draw_batches.h lays out the
// attributes).
std::string MeshVertexShader(GlslDialect dialect, const MeshShaderOptions& options = {});
std::string MeshFragmentShader(GlslDialect dialect, const MeshShaderOptions& options = {});
// The shadow map's depth pass: the lit pass's vertex stage (so wind and fading match) and an
// empty fragment stage.
std::string DepthFragmentShader(GlslDialect dialect);

// Full-screen passes: a triangle from gl_VertexID.
std::string FullScreenVertexShader(GlslDialect dialect);
// The bloom's bright pass (down to a quarter), its blur and the final picture.
std::string BloomExtractShader(GlslDialect dialect);
std::string BlurShader(GlslDialect dialect);
std::string CompositeShader(GlslDialect dialect);

// Particles: camera-facing quads, instanced.
std::string ParticleVertexShader(GlslDialect dialect);
std::string ParticleFragmentShader(GlslDialect dialect);

}  // namespace engine::gl
