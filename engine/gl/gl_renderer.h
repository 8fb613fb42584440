#pragma once
// The window's renderer. One frame:
//   1. the shadow map: every caster near the eye, seen from the sun (or moon), instanced;
//   2. the world at the preset's render scale: opaque meshes, terrain and vegetation grouped
//      into instanced draws (lit in linear light with soft shadows, sky and ground ambient, a
//      fill, a rim, tone mapping and height fog), the sky behind them, water and see-through
//      things, particles, rain, then the first-person view model over it all;
//   3. the bloom and the final picture at the window's size (the screen's effects);
//   4. the 2D interface with Dear ImGui.
// Needs a current OpenGL 3.3 core or OpenGL ES 3.0 context.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <imgui.h>

#include "engine/gl/draw_batches.h"
#include "engine/gl/gl_mesh.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/gl_targets.h"
#include "engine/gl/imgui_layer.h"
#include "engine/gl/particle_pass.h"
#include "engine/gl/post_process.h"
#include "engine/gl/rain_pass.h"
#include "engine/gl/shader_sources.h"
#include "engine/gl/sky_pass.h"
#include "engine/render.h"
#include "engine/render_quality.h"

namespace engine::gl {

struct CameraParams;
struct Frustum;

// What the last frame cost the GPU's front end: for the benchmark and for profiling.
struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  int shadowDrawCalls = 0;
  int shadowInstances = 0;
  int particles = 0;
  long long triangles = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the world's pixels at the render scale
};

class GlRenderer : public RenderBackend {
 public:
  // nullptr with a reason when the shaders or the UI layer do not start on this context.
  // The interface font comes from `assets` (see ImGuiLayer::Init).
  static std::unique_ptr<GlRenderer> Create(GlslDialect dialect, std::string* error,
                                            const platform::AssetSource* assets = nullptr);
  ~GlRenderer() override;

  void Render(Engine& engine) override;

  // A preset from the options (engine/render_quality.h); takes effect with the next frame.
  void SetQuality(const RenderQuality& quality);
  const RenderQuality& quality() const { return quality_; }
  const FrameStats& stats() const { return stats_; }

  // Drawn after the game's interface, on top of it (the window's touch controls).
  std::function<void(ImDrawList&, Engine&)> overlay;

  const FontSet& fonts() const { return imgui_.fonts(); }

 private:
  GlRenderer() = default;
  bool Init(GlslDialect dialect, const platform::AssetSource* assets, std::string* error);
  bool BuildMeshPrograms(std::string* error);

  struct TerrainTiles;
  struct GroupCells;

  void DrawWorld(Engine& engine, const Camera& camera);
  void Gather(Engine& engine, const CameraParams& eye, const Frustum& view, bool shadows,
              Vec3 shadow_center, float shadow_radius);
  const GlMesh* MeshFor(const MeshRenderer& renderer, Vec3* shape_scale);
  const GlMesh* ModelMesh(const std::string& name, int lod = 0);
  TerrainTiles& TilesFor(const std::shared_ptr<const HeightField>& field);
  GroupCells* CellsFor(const InstanceGroup& group);
  // Draws the batches of one pass of `list`, whose records are in `buffer`.
  // `only_kind` >= 0 draws just that SurfaceKind.
  void DrawBatches(GlProgram& program, const BatchList& list, GLuint buffer, bool view_model,
                   bool blended, int* calls, int only_kind = -1);
  void DrawGroups(Engine& engine, GlProgram& program, const CameraParams& eye, const Frustum* view,
                  Vec3 shadow_center, float shadow_radius, bool shadow_pass);
  struct StreamBuffer {
    GLuint buffer = 0;
    size_t capacity = 0;
  };
  static void Upload(StreamBuffer& stream, const std::vector<InstanceRecord>& records);
  void SetFrameUniforms(GlProgram& program, const Environment& env, const glm::mat4& view_proj,
                        Vec3 eye, float time);

  GlslDialect dialect_ = GlslDialect::Core330;
  RenderQuality quality_;
  bool programs_stale_ = true;
  GlProgram mesh_program_, depth_program_;
  SkyPass sky_pass_;
  RainPass rain_pass_;
  ParticlePass particle_pass_;
  PostProcess post_;
  ImGuiLayer imgui_;
  GlTextureArray albedo_, normals_;
  ShadowMap shadow_map_;
  ColorTarget scene_;
  StreamBuffer world_stream_, shadow_stream_;  // this frame's instance records

  std::unique_ptr<GlMesh> box_, sphere_, cylinder_, cone_, plane_, water_;
  std::map<std::pair<int, int>, std::unique_ptr<GlMesh>> capsules_;
  std::map<std::tuple<unsigned, int, int, int, int>, std::unique_ptr<GlMesh>> seeded_terrains_;
  std::map<std::pair<std::string, int>, std::unique_ptr<GlMesh>> models_;
  std::map<const HeightField*, std::unique_ptr<TerrainTiles>> terrains_;
  std::map<const InstanceGroup*, std::unique_ptr<GroupCells>> groups_;
  std::set<std::string> warned_materials_, warned_models_;

  BatchList world_, shadow_casters_;
  glm::mat4 shadow_texture_{1.f};
  bool shadows_on_ = false;
  FrameStats stats_;
  unsigned long long frame_ = 0;
};

}  // namespace engine::gl
