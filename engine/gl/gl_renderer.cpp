#include "engine/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/gl/camera_math.h"
#include "engine/gl/debug_lines.h"
#include "engine/gl/materials.h"
#include "engine/gl/scene_lighting.h"
#include "engine/gl/ui_painter.h"
#include "engine/log.h"
#include "engine/navigation.h"

namespace engine::gl {

namespace {

int Centi(float v) {
  return static_cast<int>(std::lround(v * 100.f));
}

struct DrawItem {
  const GlMesh* mesh;
  glm::mat4 model;
  Color color;
  Look look;
  bool emissive;
  float distance;
};

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlslDialect dialect, std::string* error,
                                               const platform::AssetSource* assets) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(dialect, assets, error)) return nullptr;
  return renderer;
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(GlslDialect dialect, const platform::AssetSource* assets,
                      std::string* error) {
  if (!mesh_program_.Build(MeshVertexShader(dialect), MeshFragmentShader(dialect), error))
    return false;
  if (!sky_pass_.Init(dialect, error) || !rain_pass_.Init(dialect, error)) return false;
  box_ = std::make_unique<GlMesh>(MakeBox());
  sphere_ = std::make_unique<GlMesh>(MakeSphere());
  cylinder_ = std::make_unique<GlMesh>(MakeCylinder());
  cone_ = std::make_unique<GlMesh>(MakeCone());
  plane_ = std::make_unique<GlMesh>(MakePlane());
  return imgui_.Init(dialect, assets, error);
}

const GlMesh& GlRenderer::MeshFor(const MeshRenderer& r, Vec3* shape_scale) {
  using Shape = MeshRenderer::Shape;
  *shape_scale = r.size;
  switch (r.shape) {
    case Shape::Box:
      return *box_;
    case Shape::Sphere:
      *shape_scale = Vec3{r.size.x};
      return *sphere_;
    case Shape::Cylinder:
      return *cylinder_;
    case Shape::Cone:
      return *cone_;
    case Shape::Plane:
      *shape_scale = {r.size.x, 1, r.size.z};
      return *plane_;
    case Shape::Capsule: {
      // Built at its real proportions so the caps stay round.
      *shape_scale = {1, 1, 1};
      const std::pair key{Centi(r.size.x / 2), Centi(r.size.y)};
      auto& mesh = capsules_[key];
      if (!mesh) mesh = std::make_unique<GlMesh>(MakeCapsule(r.size.x / 2, r.size.y));
      return *mesh;
    }
    case Shape::Terrain: {
      *shape_scale = {1, 1, 1};
      const std::tuple key{r.terrainSeed, r.terrainResolution, Centi(r.size.x), Centi(r.size.y),
                           Centi(r.size.z)};
      auto& mesh = terrains_[key];
      if (!mesh)
        mesh = std::make_unique<GlMesh>(MakeTerrain(r.terrainSeed, r.terrainResolution, r.size));
      return *mesh;
    }
  }
  return *box_;
}

void GlRenderer::Render(Engine& engine) {
  const Screen& screen = engine.screen();
  const int width = std::max(screen.width, 1), height = std::max(screen.height, 1);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  if (const Camera* camera = Camera::Main()) {
    DrawWorld(engine, *camera);
  } else {
    // Menus without a camera: a calm backdrop behind their panels.
    glClearColor(0.07f, 0.08f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  imgui_.BeginFrame(width, height, engine.time().unscaledDeltaTime);
  if (engine.navigation().debugDraw && Camera::Main()) {
    const Camera& camera = *Camera::Main();
    CameraParams params;
    params.position = camera.transform().position();
    params.rotation = camera.transform().rotation();
    params.fieldOfView = camera.fieldOfView;
    params.nearClip = camera.nearClip;
    params.farClip = camera.farClip;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    PaintDebugLines(imgui_.drawList(), engine.navigation().DebugLines(),
                    ProjectionMatrix(params, w / h) * ViewMatrix(params), w, h);
  }
  UiPainter painter(imgui_.drawList(), imgui_.fonts(), static_cast<float>(height));
  painter.Paint(engine);
  if (overlay) overlay(imgui_.drawList(), engine);
  imgui_.EndFrame();
}

void GlRenderer::DrawWorld(Engine& engine, const Camera& camera) {
  const Screen& screen = engine.screen();
  const Transform& eye = camera.transform();
  CameraParams params;
  params.position = eye.position();
  params.rotation = eye.rotation();
  params.fieldOfView = camera.fieldOfView;
  params.nearClip = camera.nearClip;
  params.farClip = camera.farClip;
  const float aspect = static_cast<float>(std::max(screen.width, 1)) /
                       static_cast<float>(std::max(screen.height, 1));
  const glm::mat4 view_proj = ProjectionMatrix(params, aspect) * ViewMatrix(params);

  const Environment& env = engine.environment();
  const Vec3 fog = FogColorNow(env);
  glClearColor(fog.x, fog.y, fog.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  sky_pass_.Draw(env, view_proj);

  std::vector<DrawItem> opaque, blended;
  for (MeshRenderer* r : engine.live<MeshRenderer>().items()) {
    if (r->gameObject().IsDestroyPending()) continue;
    Vec3 shape_scale;
    const GlMesh& mesh = MeshFor(*r, &shape_scale);
    const glm::mat4 model =
        ModelMatrix(r->gameObject().transform().LocalToWorld(), r->offset, shape_scale);
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) continue;  // flattened away
    DrawItem item{&mesh, model, r->color, {r->color}, r->emissive, 0};
    if (const Look* look = FindLook(r->material)) {
      item.look = *look;
      item.color = look->color;
    } else if (!r->material.empty() && warned_materials_.insert(r->material).second) {
      log::Warning("Unknown material " + r->material + ", drawn in its colour");
    }
    const Vec3 center(model[3]);
    item.distance = glm::length(center - params.position);
    (item.color.a < 0.999f ? blended : opaque).push_back(item);
  }
  std::sort(blended.begin(), blended.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see the winding note in mesh_builder.h
  mesh_program_.Use();
  mesh_program_.Set("uViewProj", view_proj);
  SetSceneLighting(mesh_program_, env);
  mesh_program_.Set("uEye", params.position);

  const auto draw = [&](const DrawItem& item) {
    mesh_program_.Set("uModel", item.model);
    mesh_program_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    mesh_program_.Set("uColor", Vec4{item.color.r, item.color.g, item.color.b, item.color.a});
    mesh_program_.Set("uEmissive", item.emissive ? 1 : 0);
    mesh_program_.Set("uPattern", static_cast<int>(item.look.pattern));
    mesh_program_.Set("uPatternTint", item.look.patternTint);
    item.mesh->Draw();
  };
  for (const DrawItem& item : opaque) draw(item);
  if (!blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : blended) draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  rain_pass_.Draw(env, view_proj, params.position);
  glBindVertexArray(0);
}

}  // namespace engine::gl
