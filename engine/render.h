#pragma once
// What the renderer draws: shapes made in code on scene objects, the main camera, and the
// scene's light and fog. Headless runs keep all of it and draw nothing.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;

class MeshRenderer : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Terrain, Cone };
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};  // extents before the object's scale (Sphere: diameter in x)
  Vec3 offset{0, 0, 0};
  Color color{0.7f, 0.7f, 0.7f, 1};
  std::string material;   // a named look (e.g. a character's skin); "" uses color
  bool emissive = false;  // drawn unlit (markers, glowing finish points)
  // Terrain: a height field over size.x by size.z, heights up to size.y, from this seed.
  unsigned terrainSeed = 1;
  int terrainResolution = 64;

  // The renderer draws the live ones from Engine::live<MeshRenderer>().
  void OnEnable() override;
  void OnDisable() override;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 600.f;
  bool isMain = true;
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

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(Engine& engine) = 0;
};

}  // namespace engine
