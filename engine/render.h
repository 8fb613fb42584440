#pragma once
// What the renderer draws: shapes and models made in code on scene objects, groups of
// instances (vegetation and scatter), the main camera, the scene's light and fog, and the
// screen's own effects. Headless runs keep all of it and draw nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/terrain.h"

namespace engine {

class Engine;

class MeshRenderer : public Component {
 public:
  // Model: a mesh the renderer generates by name (`model`: trees, rocks, weapon parts; see
  // engine/gl/models.h). Water: a moving surface over size.x by size.z at the object's height.
  enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Terrain, Cone, Model, Water };
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};  // extents before the object's scale (Sphere: diameter in x)
  Vec3 offset{0, 0, 0};
  Color color{0.7f, 0.7f, 0.7f, 1};
  std::string material;   // a named look ("bark", "fur", "cloth", ...); "" uses color
  std::string model;      // Shape::Model: the generated model's name
  bool emissive = false;  // drawn unlit (markers, glowing finish points) and glowing
  float glow = 1.f;       // how strongly an emissive surface blooms, 0 .. 4
  bool castShadows = true;
  // Drawn after the world with its own depth, so it never sinks into a wall (first-person
  // weapons and hands); casts no shadow.
  bool viewModel = false;
  // A hit flash that game code sets (a creature struck): 0 .. 1 of `flashColor` over the lit
  // surface. engine/hit_flash.h fades it for a whole body.
  float flash = 0;
  Color flashColor{1.f, 0.3f, 0.25f, 1};
  // Terrain: the content's height field (shared with the collider and the navigation mesh);
  // without one, a seeded field of hills over size.x by size.z, heights up to size.y.
  std::shared_ptr<const HeightField> heightField;
  unsigned terrainSeed = 1;
  int terrainResolution = 64;

  // The renderer draws the live ones from Engine::live<MeshRenderer>().
  void OnEnable() override;
  void OnDisable() override;
};

// Many copies of one generated model (grass tufts, bushes, trees, rocks) drawn together: placed
// once by the level, never moved. The renderer sorts them into cells it culls as a whole, draws
// only the share the quality preset's vegetation density asks for (the instances are in a
// seeded random order, so any share is an even thinning), bends them in the wind by `sway`, and
// shrinks them into the ground as they near `fadeDistance`.
struct Instance {
  Vec3 position{0, 0, 0};  // world position of the model's foot
  float yaw = 0;           // degrees
  float scale = 1;
  Color tint{1, 1, 1, 1};  // multiplies the model's own colours
};

class InstanceGroup : public Component {
 public:
  std::string model;
  std::string material;  // "" keeps the model's own materials
  std::vector<Instance> instances;
  float fadeDistance = 120.f;  // metres; the draw distance of the preset caps it
  float sway = 0.f;            // how far the wind bends the tops, 0 (rock) .. 1 (grass)
  bool castShadows = true;
  bool thinned = true;  // the density of the preset applies (not to trees that hide a wall)
  // Bumped by whoever changes `instances` after the first frame drawn, so the renderer rebuilds.
  uint32_t version = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees, on a screen at least as wide as it is tall
  float nearClip = 0.05f;
  float farClip = 600.f;
  bool isMain = true;
  // The vertical angle drawn on a screen of `aspect` (width / height). An upright screen opens
  // it up so the view across stays `fieldOfView` wide: a phone turned upright sees as much to the
  // sides as a square one, instead of a narrow slice of the landscape view.
  float VerticalFieldOfView(float aspect) const;
  // The enabled main camera of the loaded scenes (the first in creation order), or nullptr.
  // Reads the engine's list of live cameras: asking every frame costs nothing.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;
};

// The sky, light and weather of the active scene, as the renderer draws them. A scene starts
// from these defaults (a clear noon); the sky kit's controller rewrites all of it every frame
// from its hour and weather, headless runs included, and the day/night clock reads the hour.
struct Environment {
  float hourOfDay = 12.f;  // 0 .. 24
  Color skyTop{0.25f, 0.45f, 0.8f, 1};
  Color skyHorizon{0.75f, 0.85f, 0.95f, 1};
  Color fogColor{0.7f, 0.78f, 0.85f, 1};
  float fogDensity = 0.008f;  // squared exponential fog per metre
  Color ambient{0.35f, 0.38f, 0.42f, 1};
  // The light that shades the world: the sun by day, the moon by night. Unit vector from the
  // ground towards the light; the colour carries its strength.
  Vec3 lightDirection{0.f, 0.944f, -0.33f};
  Color lightColor{1.f, 0.96f, 0.88f, 1};
  // The discs in the sky (unit vectors towards them) and their glow colours; black hides one.
  Vec3 sunDirection{0.f, 0.944f, -0.33f};
  Color sunColor{1.f, 0.9f, 0.75f, 1};
  Vec3 moonDirection{0.f, -0.944f, -0.33f};
  Color moonColor{0, 0, 0, 1};
  float starVisibility = 0;  // 0 .. 1
  // Clouds: how much of the sky they cover, their colour, and how far the wind has carried
  // them (metres across the cloud layer, x east and y north).
  float cloudCover = 0.15f;
  Color cloudColor{1, 1, 1, 1};
  Vec2 cloudOffset{0, 0};
  // Weather near the camera: rain 0 .. 1, the ground's wetness 0 .. 1 (darker, with a sheen),
  // and the lightning flash of this frame 0 .. 1.
  float rain = 0;
  float wetness = 0;
  float lightning = 0;
  Vec2 wind{0, 0};        // metres per second, the slant of the rain
  float weatherTime = 0;  // seconds of game time the weather has run, for falling rain
};

// What the game asks of the whole picture this frame, over the lit scene: the red of a wound at
// the edges of the screen, the grey of low health, a shake of the view after a hit. Each scene
// starts from none of it.
struct ScreenEffects {
  float hurt = 0;             // 0 .. 1: red vignette
  Vec2 hurtFrom{0, 0};        // screen direction the hit came from (x right, y up), 0: all round
  float desaturate = 0;       // 0 .. 1: colour drained
  Vec2 shake{0, 0};           // degrees of yaw and pitch the view is knocked off by
  bool hudCrosshair = false;  // the game draws its own aim mark (the window then draws none)
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(Engine& engine) = 0;
};

}  // namespace engine
