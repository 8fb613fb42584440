#include "engine/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/gl/camera_math.h"
#include "engine/gl/debug_lines.h"
#include "engine/gl/materials.h"
#include "engine/gl/models.h"
#include "engine/gl/scene_lighting.h"
#include "engine/gl/surface_textures.h"
#include "engine/gl/ui_painter.h"
#include "engine/log.h"
#include "engine/navigation.h"

namespace engine::gl {

namespace {

constexpr int kTextureSize = 128;
// Cells of a terrain tile, and metres a side of a vegetation cell: each is culled as a whole.
constexpr int kTerrainTileCells = 16;
constexpr float kVegetationCell = 24.f;
// The first-person weapon's own lens: a little narrower than the world's, very near.
constexpr float kViewModelFov = 52.f;
constexpr float kViewModelNear = 0.01f;
constexpr float kViewModelFar = 20.f;
// The ground's surfaces in their base colours (the grass takes the terrain's own colour).
constexpr Vec3 kDirt{0.46f, 0.36f, 0.25f};
constexpr Vec3 kRock{0.5f, 0.49f, 0.47f};
constexpr Vec3 kSand{0.78f, 0.7f, 0.52f};
constexpr Vec3 kAsh{0.28f, 0.27f, 0.26f};
constexpr Vec3 kGroundBounce{0.36f, 0.32f, 0.24f};

int Centi(float v) {
  return static_cast<int>(std::lround(v * 100.f));
}

float MaxScale(const glm::mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

const std::vector<SurfaceTexture>& SurfaceTextures() {
  // Made once a process: the same pixels for every renderer (tests open several).
  static const std::vector<SurfaceTexture> textures = MakeSurfaceTextures(kTextureSize);
  return textures;
}

float Layer(Surface s) {
  return static_cast<float>(static_cast<int>(s));
}

}  // namespace

struct GlRenderer::TerrainTiles {
  std::shared_ptr<const HeightField> field;  // kept alive while its tiles are
  std::vector<std::unique_ptr<GlMesh>> tiles;
  unsigned long long used = 0;
};

struct GlRenderer::GroupCells {
  struct Cell {
    Vec3 center{0, 0, 0};
    float radius = 0;
    size_t first = 0;
    int count = 0;
  };
  uint32_t version = 0;
  std::string model, material;
  const GlMesh* mesh = nullptr;
  const GlMesh* far_mesh = nullptr;  // the model's far version, beyond the lod distance
  GLuint buffer = 0;
  std::vector<Cell> cells;
  unsigned long long used = 0;
  ~GroupCells() {
    if (buffer) glDeleteBuffers(1, &buffer);
  }
};

std::unique_ptr<GlRenderer> GlRenderer::Create(GlslDialect dialect, std::string* error,
                                               const platform::AssetSource* assets) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(dialect, assets, error)) return nullptr;
  return renderer;
}

GlRenderer::~GlRenderer() {
  groups_.clear();
  for (StreamBuffer* s : {&world_stream_, &shadow_stream_})
    if (s->buffer) glDeleteBuffers(1, &s->buffer);
}

bool GlRenderer::Init(GlslDialect dialect, const platform::AssetSource* assets,
                      std::string* error) {
  dialect_ = dialect;
  quality_ = QualityPreset(QualityLevel::High);
  if (!BuildMeshPrograms(error)) return false;
  if (!sky_pass_.Init(dialect, error) || !rain_pass_.Init(dialect, error) ||
      !particle_pass_.Init(dialect, error) || !post_.Init(dialect, error))
    return false;
  albedo_.Upload(SurfaceTextures(), false);
  normals_.Upload(SurfaceTextures(), true);
  box_ = std::make_unique<GlMesh>(MakeBox());
  // Welded: the shader facets them from their triangles, so each corner is shaded once.
  sphere_ = std::make_unique<GlMesh>(MakeSphere(8, 6));
  cylinder_ = std::make_unique<GlMesh>(MakeCylinder(8));
  cone_ = std::make_unique<GlMesh>(MakeCone(8));
  plane_ = std::make_unique<GlMesh>(MakePlane());
  water_ = std::make_unique<GlMesh>(MakeGrid(64));
  glGenBuffers(1, &world_stream_.buffer);
  glGenBuffers(1, &shadow_stream_.buffer);
  return imgui_.Init(dialect, assets, error);
}

bool GlRenderer::BuildMeshPrograms(std::string* error) {
  MeshShaderOptions options;
  options.shadowTaps = quality_.shadowMapSize > 0 ? quality_.shadowTaps : 0;
  options.normalMaps = quality_.normalMaps;
  GlProgram mesh, depth;
  if (!mesh.Build(MeshVertexShader(dialect_, options), MeshFragmentShader(dialect_, options),
                  error) ||
      !depth.Build(MeshVertexShader(dialect_, options), DepthFragmentShader(dialect_), error))
    return false;
  mesh_program_ = std::move(mesh);
  depth_program_ = std::move(depth);
  mesh_program_.Use();
  mesh_program_.Set("uAlbedo", 0);
  mesh_program_.Set("uNormals", 1);
  mesh_program_.Set("uShadowMap", 2);
  mesh_program_.Set("uTerrainLayers", Vec4{Layer(Surface::Dirt), Layer(Surface::Rock),
                                           Layer(Surface::Sand), Layer(Surface::Ash)});
  mesh_program_.Set("uGrassLayer", Layer(Surface::Grass));
  programs_stale_ = false;
  return true;
}

void GlRenderer::SetQuality(const RenderQuality& quality) {
  const bool shaders = quality.shadowTaps != quality_.shadowTaps ||
                       (quality.shadowMapSize > 0) != (quality_.shadowMapSize > 0) ||
                       quality.normalMaps != quality_.normalMaps;
  quality_ = quality;
  if (shaders) programs_stale_ = true;
}

const GlMesh* GlRenderer::MeshFor(const MeshRenderer& r, Vec3* shape_scale) {
  using Shape = MeshRenderer::Shape;
  *shape_scale = r.size;
  switch (r.shape) {
    case Shape::Box:
      return box_.get();
    case Shape::Sphere:
      *shape_scale = Vec3{r.size.x};
      return sphere_.get();
    case Shape::Cylinder:
      return cylinder_.get();
    case Shape::Cone:
      return cone_.get();
    case Shape::Plane:
      *shape_scale = {r.size.x, 1, r.size.z};
      return plane_.get();
    case Shape::Water:
      *shape_scale = {r.size.x, 1, r.size.z};
      return water_.get();
    case Shape::Capsule: {
      // Built at its real proportions so the caps stay round.
      *shape_scale = {1, 1, 1};
      const std::pair key{Centi(r.size.x / 2), Centi(r.size.y)};
      auto& mesh = capsules_[key];
      if (!mesh) mesh = std::make_unique<GlMesh>(MakeCapsule(r.size.x / 2, r.size.y, 8, 2));
      return mesh.get();
    }
    case Shape::Model: {
      *shape_scale = r.size;
      if (const GlMesh* mesh = ModelMesh(r.model)) return mesh;
      if (warned_models_.insert(r.model).second)
        log::Warning("Unknown model " + r.model + ", drawn as a box");
      return box_.get();
    }
    case Shape::Terrain: {
      *shape_scale = {1, 1, 1};
      const std::tuple key{r.terrainSeed, r.terrainResolution, Centi(r.size.x), Centi(r.size.y),
                           Centi(r.size.z)};
      auto& mesh = seeded_terrains_[key];
      if (!mesh)
        mesh = std::make_unique<GlMesh>(MakeTerrain(r.terrainSeed, r.terrainResolution, r.size));
      return mesh.get();
    }
  }
  return box_.get();
}

const GlMesh* GlRenderer::ModelMesh(const std::string& name, int lod) {
  const std::pair<std::string, int> key{name, lod > 0 ? 1 : 0};
  auto it = models_.find(key);
  if (it != models_.end()) return it->second.get();
  const MeshData* data = FindModel(name, key.second);
  if (!data) return nullptr;
  return (models_[key] = std::make_unique<GlMesh>(*data)).get();
}

GlRenderer::TerrainTiles& GlRenderer::TilesFor(const std::shared_ptr<const HeightField>& field) {
  auto& slot = terrains_[field.get()];
  if (!slot || slot->field != field) {
    slot = std::make_unique<TerrainTiles>();
    slot->field = field;
    for (int j = 0; j + 1 < field->rows; j += kTerrainTileCells)
      for (int i = 0; i + 1 < field->columns; i += kTerrainTileCells) {
        MeshData tile = MakeTerrainTile(*field, i, j, i + kTerrainTileCells, j + kTerrainTileCells);
        if (!tile.vertices.empty()) slot->tiles.push_back(std::make_unique<GlMesh>(tile));
      }
  }
  slot->used = frame_;
  return *slot;
}

GlRenderer::GroupCells* GlRenderer::CellsFor(const InstanceGroup& group) {
  auto& slot = groups_[&group];
  if (slot && slot->version == group.version && slot->model == group.model &&
      slot->material == group.material) {
    slot->used = frame_;
    return slot->mesh ? slot.get() : nullptr;
  }
  slot = std::make_unique<GroupCells>();
  slot->version = group.version;
  slot->model = group.model;
  slot->material = group.material;
  slot->used = frame_;
  slot->mesh = ModelMesh(group.model);
  slot->far_mesh = ModelMesh(group.model, 1);
  if (!slot->mesh) {
    if (warned_models_.insert(group.model).second)
      log::Warning("Unknown model " + group.model + " in an instance group");
    return nullptr;
  }
  const Look* look = FindLook(group.material);
  const Bounds& bounds = slot->mesh->bounds();
  // Instances into square cells, each keeping the group's order (a seeded shuffle, so the
  // first n of a cell are an even thinning of it).
  std::map<std::pair<int, int>, std::vector<const Instance*>> cells;
  for (const Instance& in : group.instances)
    cells[{static_cast<int>(std::floor(in.position.x / kVegetationCell)),
           static_cast<int>(std::floor(in.position.z / kVegetationCell))}]
        .push_back(&in);
  std::vector<InstanceRecord> records;
  records.reserve(group.instances.size());
  uint32_t phase = 1;
  for (const auto& [key, members] : cells) {
    GroupCells::Cell cell;
    cell.first = records.size();
    Vec3 lo{1e9f}, hi{-1e9f};
    float largest = 0;
    for (const Instance* in : members) {
      const glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), in->position),
                                                     glm::radians(in->yaw), Vec3{0, 1, 0}),
                                         Vec3{in->scale});
      phase = phase * 1664525u + 1013904223u;
      const Color tint{in->tint.r, in->tint.g, in->tint.b,
                       static_cast<float>(phase >> 8) / static_cast<float>(1 << 24)};
      const Color color = look ? look->color : Color{1, 1, 1, 1};
      records.push_back(MakeRecord(model, color, tint, Layer(look ? look->surface : Surface::Plain),
                                   look ? look->texScale : 1.f, look ? look->shine : 0.f, 0,
                                   Color{1, 1, 1, 1}, 0));
      lo = glm::min(lo, in->position);
      hi = glm::max(hi, in->position);
      largest = std::max(largest, in->scale);
    }
    cell.count = static_cast<int>(members.size());
    cell.center = (lo + hi) * 0.5f + bounds.center * largest;
    cell.radius = glm::length(hi - lo) * 0.5f + bounds.radius * largest;
    slot->cells.push_back(cell);
  }
  glGenBuffers(1, &slot->buffer);
  glBindBuffer(GL_ARRAY_BUFFER, slot->buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records.size() * sizeof(InstanceRecord)),
               records.data(), GL_STATIC_DRAW);
  return slot.get();
}

void GlRenderer::Render(Engine& engine) {
  ++frame_;
  stats_ = {};
  const Screen& screen = engine.screen();
  const int width = std::max(screen.width, 1), height = std::max(screen.height, 1);
  if (programs_stale_) {
    std::string error;
    if (!BuildMeshPrograms(&error)) {
      // Keep the last working programs; say why once.
      log::Error("Renderer: the quality's shaders do not build: " + error);
      programs_stale_ = false;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  if (const Camera* camera = Camera::Main()) {
    DrawWorld(engine, *camera);
  } else {
    // Menus without a camera: a calm backdrop behind their panels.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.07f, 0.08f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  imgui_.BeginFrame(width, height, engine.time().unscaledDeltaTime);
  if (engine.navigation().debugDraw && Camera::Main()) {
    const Camera& camera = *Camera::Main();
    CameraParams params;
    params.position = camera.transform().position();
    params.rotation = camera.transform().rotation();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    params.fieldOfView = camera.VerticalFieldOfView(w / h);
    params.nearClip = camera.nearClip;
    params.farClip = camera.farClip;
    PaintDebugLines(imgui_.drawList(), engine.navigation().DebugLines(),
                    ProjectionMatrix(params, w / h) * ViewMatrix(params), w, h);
  }
  UiPainter painter(imgui_.drawList(), imgui_.fonts(), static_cast<float>(height));
  painter.Paint(engine);
  if (overlay) overlay(imgui_.drawList(), engine);
  imgui_.EndFrame();

  // What no longer shows goes: a scene switch leaves the last level's terrain and groups here.
  for (auto it = terrains_.begin(); it != terrains_.end();)
    it = it->second->used + 1 < frame_ ? terrains_.erase(it) : std::next(it);
  for (auto it = groups_.begin(); it != groups_.end();)
    it = it->second->used + 1 < frame_ ? groups_.erase(it) : std::next(it);
}

void GlRenderer::Gather(Engine& engine, const CameraParams& eye, const Frustum& view, bool shadows,
                        Vec3 shadow_center, float shadow_radius) {
  world_.Clear();
  shadow_casters_.Clear();
  const float draw_distance = quality_.drawDistance;
  const auto casts = [&](Vec3 center, float radius) {
    return shadows && glm::length(center - shadow_center) < shadow_radius + radius;
  };
  for (MeshRenderer* r : engine.live<MeshRenderer>().items()) {
    if (r->gameObject().IsDestroyPending()) continue;
    const glm::mat4 object_to_world = r->transform().LocalToWorld();

    if (r->shape == MeshRenderer::Shape::Terrain && r->heightField && r->heightField->valid()) {
      TerrainTiles& tiles = TilesFor(r->heightField);
      const glm::mat4 model = ModelMatrix(object_to_world, r->offset, {1, 1, 1});
      const float scale = MaxScale(model);
      const InstanceRecord record = MakeRecord(model, {1, 1, 1, 1}, {1, 1, 1, 1},
                                               Layer(Surface::Grass), 1, 0, 0, {1, 1, 1, 1}, 0);
      for (const auto& tile : tiles.tiles) {
        const Vec3 center = Vec3(model * Vec4(tile->bounds().center, 1.f));
        const float radius = tile->bounds().radius * scale;
        const float distance = glm::length(center - eye.position);
        if (distance - radius > draw_distance || !view.Touches(center, radius)) continue;
        world_.Add({tile.get(), SurfaceKind::Terrain, false, false, false}, record, distance);
      }
      continue;
    }

    Vec3 shape_scale;
    const GlMesh* mesh = MeshFor(*r, &shape_scale);
    const glm::mat4 model = ModelMatrix(object_to_world, r->offset, shape_scale);
    if (r->shape == MeshRenderer::Shape::Model && !r->viewModel &&
        glm::length(Vec3(model[3]) - eye.position) > quality_.lodDistance)
      if (const GlMesh* far = ModelMesh(r->model, 1)) mesh = far;
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) continue;  // flattened away
    Color color = r->color;
    Surface surface = Surface::Plain;
    float tex_scale = 1.f, shine = 0.1f;
    if (const Look* look = FindLook(r->material)) {
      color = look->color;
      surface = look->surface;
      tex_scale = look->texScale;
      shine = look->shine;
    } else if (!r->material.empty() && warned_materials_.insert(r->material).second) {
      log::Warning("Unknown material " + r->material + ", drawn in its colour");
    }
    const bool water = r->shape == MeshRenderer::Shape::Water;
    const bool blended = water || color.a < 0.999f;
    const float glow = r->emissive ? std::clamp(r->glow, 0.01f, 4.f) : 0.f;
    const Vec3 center = Vec3(model * Vec4(mesh->bounds().center, 1.f));
    const float radius = mesh->bounds().radius * MaxScale(model);
    const float distance = glm::length(center - eye.position);
    const InstanceRecord record = MakeRecord(model, color, {1, 1, 1, 1}, Layer(surface), tex_scale,
                                             shine, glow, r->flashColor, r->flash);
    const DrawKey key{mesh, water ? SurfaceKind::Water : SurfaceKind::Mesh, blended, r->viewModel,
                      blended && glow > 0};
    if (r->viewModel || (distance - radius <= draw_distance && view.Touches(center, radius)))
      world_.Add(key, record, distance);
    if (r->castShadows && !r->viewModel && !blended && glow <= 0 && !water && casts(center, radius))
      shadow_casters_.Add({mesh, SurfaceKind::Mesh, false, false, false}, record, 0);
  }
  world_.Finish();
  shadow_casters_.Finish();
  stats_.instances = static_cast<int>(world_.instanceCount());
  stats_.shadowInstances = static_cast<int>(shadow_casters_.instanceCount());
}

void GlRenderer::Upload(StreamBuffer& stream, const std::vector<InstanceRecord>& records) {
  glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
  const size_t bytes = std::max<size_t>(records.size(), 1) * sizeof(InstanceRecord);
  // Orphaned each frame (a fresh store of the same size), so the driver need not wait for the
  // last frame's draws; grown by doubling.
  if (bytes > stream.capacity) stream.capacity = std::max(bytes, stream.capacity * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity), nullptr, GL_STREAM_DRAW);
  if (!records.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(records.size() * sizeof(InstanceRecord)),
                    records.data());
}

void GlRenderer::DrawBatches(GlProgram& program, const BatchList& list, GLuint buffer,
                             bool view_model, bool blended, int* calls, int only_kind) {
  int kind = -1;
  int glowing = -1;
  for (const DrawBatch& b : list.batches()) {
    if (b.key.viewModel != view_model || b.key.blended != blended) continue;
    if (only_kind >= 0 && static_cast<int>(b.key.kind) != only_kind) continue;
    if (static_cast<int>(b.key.kind) != kind) {
      kind = static_cast<int>(b.key.kind);
      program.Set("uSurfaceKind", kind);
    }
    if (blended && static_cast<int>(b.key.glowing) != glowing) {
      glowing = b.key.glowing ? 1 : 0;
      // See-through glow adds to the picture's glow; other see-through things leave it.
      if (b.key.glowing)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    b.key.mesh->DrawInstanced(buffer, b.first * sizeof(InstanceRecord), b.count);
    ++*calls;
    stats_.triangles += static_cast<long long>(b.key.mesh->triangleCount()) * b.count;
  }
}

void GlRenderer::DrawGroups(Engine& engine, GlProgram& program, const CameraParams& eye,
                            const Frustum* view, Vec3 shadow_center, float shadow_radius,
                            bool shadow_pass) {
  program.Set("uSurfaceKind", 0);
  for (InstanceGroup* group : engine.live<InstanceGroup>().items()) {
    if (group->gameObject().IsDestroyPending() || group->instances.empty()) continue;
    if (shadow_pass && !group->castShadows) continue;
    GroupCells* cells = CellsFor(*group);
    if (!cells) continue;
    const float fade = std::min(group->fadeDistance, quality_.drawDistance);
    const float reach = shadow_pass ? std::min(fade, shadow_radius * 2) : fade;
    program.Set("uSway", std::max(group->sway, 0.f));
    program.Set("uFadeEnd", fade);
    const float density = group->thinned ? std::clamp(quality_.vegetationDensity, 0.f, 1.f) : 1.f;
    // Near cells first, so what they hide is never shaded.
    std::vector<std::pair<float, const GroupCells::Cell*>> visible;
    for (const GroupCells::Cell& cell : cells->cells) {
      const float distance = glm::length(cell.center - eye.position);
      if (distance - cell.radius > reach) continue;
      if (shadow_pass) {
        if (glm::length(cell.center - shadow_center) > shadow_radius + cell.radius) continue;
      } else if (view && !view->Touches(cell.center, cell.radius)) {
        continue;
      }
      visible.emplace_back(distance, &cell);
    }
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, cell_ptr] : visible) {
      const GroupCells::Cell& cell = *cell_ptr;
      const int count =
          std::max(1, static_cast<int>(std::ceil(static_cast<float>(cell.count) * density)));
      // A cell wholly beyond the lod distance takes the model's far version.
      const GlMesh* mesh = cells->far_mesh && distance - cell.radius > quality_.lodDistance
                               ? cells->far_mesh
                               : cells->mesh;
      mesh->DrawInstanced(cells->buffer, cell.first * sizeof(InstanceRecord),
                          std::min(count, cell.count));
      if (shadow_pass) {
        ++stats_.shadowDrawCalls;
        stats_.shadowInstances += count;
      } else {
        ++stats_.drawCalls;
        stats_.instances += count;
        stats_.triangles += static_cast<long long>(mesh->triangleCount()) * count;
      }
    }
  }
  program.Set("uSway", 0.f);
  program.Set("uFadeEnd", 0.f);
}

void GlRenderer::SetFrameUniforms(GlProgram& program, const Environment& env,
                                  const glm::mat4& view_proj, Vec3 eye, float time) {
  program.Use();
  program.Set("uViewProj", view_proj);
  program.Set("uEye", eye);
  program.Set("uTime", time);
  program.Set("uWind", env.wind);
  program.Set("uSway", 0.f);
  program.Set("uFadeEnd", 0.f);
  program.Set("uSurfaceKind", 0);
}

void GlRenderer::DrawWorld(Engine& engine, const Camera& camera) {
  const Screen& screen = engine.screen();
  const int width = std::max(screen.width, 1), height = std::max(screen.height, 1);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const Environment& env = engine.environment();
  const ScreenEffects& effects = engine.screenEffects();
  const float time = static_cast<float>(engine.time().time);

  const Transform& eye_transform = camera.transform();
  CameraParams params;
  params.position = eye_transform.position();
  // A hit knocks the view, not the player: the shake turns only what is drawn.
  params.rotation = eye_transform.rotation() * FromEuler(effects.shake.y, effects.shake.x);
  params.fieldOfView = camera.VerticalFieldOfView(aspect);
  params.nearClip = camera.nearClip;
  params.farClip = std::min(camera.farClip, quality_.drawDistance * 1.5f + 50.f);
  const glm::mat4 view = ViewMatrix(params);
  const glm::mat4 view_proj = ProjectionMatrix(params, aspect) * view;
  const Frustum frustum = FrustumOf(view_proj);

  // The light's view, fitted round what the eye sees nearby; none while the light is under
  // the horizon or the preset has no shadows.
  const Vec3 light =
      glm::length(env.lightDirection) > 1e-6f ? glm::normalize(env.lightDirection) : Vec3{0, 1, 0};
  shadows_on_ =
      quality_.shadowMapSize > 0 && light.y > 0.04f && shadow_map_.Resize(quality_.shadowMapSize);
  ShadowView shadow;
  if (shadows_on_)
    shadow = FitShadow(params, aspect, light, quality_.shadowDistance, shadow_map_.size());

  Gather(engine, params, frustum, shadows_on_, shadow.center, shadow.radius);
  Upload(world_stream_, world_.records());
  if (shadows_on_) Upload(shadow_stream_, shadow_casters_.records());
  particle_pass_.Update(engine, quality_.particleDensity);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // see the winding note in mesh_builder.h
  glDisable(GL_BLEND);

  // 1. The shadow map.
  if (shadows_on_) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_map_.framebuffer());
    glViewport(0, 0, shadow_map_.size(), shadow_map_.size());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces: thin blades and open parts cast too; the offset keeps lit faces clean.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    SetFrameUniforms(depth_program_, env, shadow.viewProj, params.position, time);
    DrawBatches(depth_program_, shadow_casters_, shadow_stream_.buffer, false, false,
                &stats_.shadowDrawCalls);
    DrawGroups(engine, depth_program_, params, nullptr, shadow.center, shadow.radius, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadow_texture_ = shadow.texture;
  }

  // 2. The world, at the render scale.
  const float scale = std::clamp(quality_.renderScale, 0.25f, 1.f);
  const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  const bool offscreen = scene_.Resize(sw, sh, true);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene_.framebuffer() : 0);
  glViewport(0, 0, offscreen ? sw : width, offscreen ? sh : height);
  stats_.sceneWidth = offscreen ? sw : width;
  stats_.sceneHeight = offscreen ? sh : height;
  const Vec3 fog = FogColorNow(env);
  glClearColor(fog.x, fog.y, fog.z, 0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  GlProgram& mesh = mesh_program_;
  SetFrameUniforms(mesh, env, view_proj, params.position, time);
  SetSceneLighting(mesh, env);
  mesh.Set("uSkyColor", Rgb(env.skyTop));
  mesh.Set("uGroundColor", kGroundBounce);
  mesh.Set("uHeightFog", std::max(env.fogDensity, 0.f) * 0.45f);
  mesh.Set("uExposure", 0.9f);
  mesh.Set("uBlendPass", 0);
  mesh.Set("uWaterDeep", Vec3{0.08f, 0.2f, 0.24f});
  mesh.Set("uWaterShallow", Vec3{0.2f, 0.38f, 0.38f});
  // The terrain's grass in the colour of its renderer, the rest in the ground's own.
  Vec3 grass{0.34f, 0.5f, 0.22f};
  for (MeshRenderer* r : engine.live<MeshRenderer>().items())
    if (r->shape == MeshRenderer::Shape::Terrain && r->heightField) {
      grass = Rgb(r->color);
      break;
    }
  const Vec3 terrain_colors[5] = {grass, kDirt, kRock, kSand, kAsh};
  mesh.Set("uTerrainColors", terrain_colors, 5);
  albedo_.Bind(0);
  normals_.Bind(1);
  if (shadows_on_) {
    shadow_map_.Bind(2);
    mesh.Set("uShadowMatrix", shadow_texture_);
    mesh.Set("uShadowTexel", Vec2{1.f / static_cast<float>(shadow_map_.size())});
    mesh.Set("uShadowFar", quality_.shadowDistance);
  }
  glActiveTexture(GL_TEXTURE0);

  // Near to far as far as it goes: the level's pieces and bodies, then the vegetation, then the
  // ground they stand on, so hidden ground is never shaded.
  DrawBatches(mesh, world_, world_stream_.buffer, false, false, &stats_.drawCalls,
              static_cast<int>(SurfaceKind::Mesh));
  DrawGroups(engine, mesh, params, &frustum, {}, 0, false);
  DrawBatches(mesh, world_, world_stream_.buffer, false, false, &stats_.drawCalls,
              static_cast<int>(SurfaceKind::Terrain));
  glBindVertexArray(0);

  // The sky where nothing stands, then what is seen through.
  sky_pass_.Draw(env, view_proj, quality_.cloudOctaves);
  mesh.Use();
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  mesh.Set("uBlendPass", 1);
  DrawBatches(mesh, world_, world_stream_.buffer, false, true, &stats_.drawCalls);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);

  particle_pass_.Draw(view_proj, params.position, params.rotation);
  stats_.particles = static_cast<int>(particle_pass_.count());
  rain_pass_.Draw(env, view_proj, params.position);

  // 3. The view model over the world, with its own lens and depth.
  bool any_view_model = false;
  for (const DrawBatch& b : world_.batches()) any_view_model = any_view_model || b.key.viewModel;
  if (any_view_model) {
    CameraParams lens = params;
    lens.fieldOfView = kViewModelFov;
    lens.nearClip = kViewModelNear;
    lens.farClip = kViewModelFar;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    mesh.Use();
    mesh.Set("uViewProj", ProjectionMatrix(lens, aspect) * view);
    mesh.Set("uBlendPass", 0);
    DrawBatches(mesh, world_, world_stream_.buffer, true, false, &stats_.drawCalls);
    glEnable(GL_BLEND);
    mesh.Set("uBlendPass", 1);
    DrawBatches(mesh, world_, world_stream_.buffer, true, true, &stats_.drawCalls);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }

  // 4. Glow and the final picture at the window's size.
  if (offscreen) {
    if (quality_.bloom) post_.Bloom(scene_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    post_.Composite(scene_, quality_.bloom, effects, width, height);
  }
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
