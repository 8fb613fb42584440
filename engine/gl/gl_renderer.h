#pragma once
// The window's renderer: the sky, one forward pass over the live MeshRenderers (sun, ambient,
// fog and wet ground per pixel), the rain, then the 2D interface with Dear ImGui. Needs a current
// OpenGL 3.3 core or OpenGL ES 3.0 context.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <imgui.h>

#include "engine/gl/gl_mesh.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/imgui_layer.h"
#include "engine/gl/rain_pass.h"
#include "engine/gl/shader_sources.h"
#include "engine/gl/sky_pass.h"
#include "engine/render.h"

namespace engine::gl {

class GlRenderer : public RenderBackend {
 public:
  // nullptr with a reason when the shaders or the UI layer do not start on this context.
  // The interface font comes from `assets` (see ImGuiLayer::Init).
  static std::unique_ptr<GlRenderer> Create(GlslDialect dialect, std::string* error,
                                            const platform::AssetSource* assets = nullptr);
  ~GlRenderer() override;

  void Render(Engine& engine) override;

  // Drawn after the game's interface, on top of it (the window's touch controls).
  std::function<void(ImDrawList&, Engine&)> overlay;

  const FontSet& fonts() const { return imgui_.fonts(); }

 private:
  GlRenderer() = default;
  bool Init(GlslDialect dialect, const platform::AssetSource* assets, std::string* error);
  void DrawWorld(Engine& engine, const Camera& camera);
  const GlMesh& MeshFor(const MeshRenderer& renderer, Vec3* shape_scale);

  GlProgram mesh_program_;
  SkyPass sky_pass_;
  RainPass rain_pass_;
  ImGuiLayer imgui_;
  std::unique_ptr<GlMesh> box_, sphere_, cylinder_, cone_, plane_;
  std::map<std::pair<int, int>, std::unique_ptr<GlMesh>> capsules_;
  std::map<std::tuple<unsigned, int, int, int, int>, std::unique_ptr<GlMesh>> terrains_;
  std::set<std::string> warned_materials_;
};

}  // namespace engine::gl
