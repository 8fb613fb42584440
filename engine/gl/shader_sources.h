#pragma once
// GLSL for the forward pass (the sky and rain passes keep their own). One body serves OpenGL 3.3
// core and OpenGL ES 3.0: the version line (and the precision line ES needs) is put in front at run
// time.
#include <string>

namespace engine::gl {

enum class GlslDialect { Core330, Es300 };

// "#version 330 core" or "#version 300 es" plus default precisions, with a trailing newline.
std::string ShaderPreamble(GlslDialect dialect);
// The version line alone, as Dear ImGui's GL3 backend wants it.
const char* ImGuiGlslVersion(GlslDialect dialect);

std::string MeshVertexShader(GlslDialect dialect);
std::string MeshFragmentShader(GlslDialect dialect);

}  // namespace engine::gl
