#pragma once
// Navigation: a mesh of walkable polygons that Recast builds from a level's static geometry,
// nearest-point queries through Detour, and agents that DetourCrowd steers along it.
//
// One mesh belongs to the active scene: a scene switch drops it, and the scene's builder (or
// anything later) loads a new one with Navigation::LoadOrBuild. Agents registered before a mesh
// exists join it when it arrives.
//
// Frame order: agents move in the navigation phase, after the timed calls and routines and
// before the late steps. Destinations set in OnUpdate are acted on in the same frame, late
// steps (cameras) see where the agents went, and the physics phase that follows brings their
// colliders along.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;
class GameObject;
class NavMeshAgent;

// Areas label polygons; a mask holds one bit per area. Area 0 is plain walkable ground.
inline constexpr int kWalkableArea = 0;
inline constexpr int kNavAreaCount = 16;
inline constexpr int kAllAreas = -1;

// How finely the mesh follows the geometry and which agent it is made for. Distances are world
// units, the slope is in degrees.
struct NavMeshBuildSettings {
  float cellSize = 0.25f;   // horizontal voxel size
  float cellHeight = 0.2f;  // vertical voxel size
  float agentHeight = 1.8f;
  float agentRadius = 0.4f;  // the mesh keeps this far from walls
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.f;
  float regionMinSize = 8;     // islands smaller than this many cells across are dropped
  float regionMergeSize = 20;  // regions smaller than this are merged into neighbours
  float edgeMaxLength = 12;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6;  // in cells; below 1 the detail mesh is the polygons
  float detailSampleMaxError = 1;  // in cell heights
};

// World-space triangles for a mesh build. Each triangle is wound so that cross(b - a, c - a)
// points out of the solid it belongs to (up, on a floor), and carries an area.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  std::vector<uint8_t> areas;   // one per triangle, 0 .. kNavAreaCount - 1

  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area = kWalkableArea);
  // A box of the given half extents under `to_world` (which may scale and rotate it).
  void AddBox(const glm::mat4& to_world, const Vec3& center, const Vec3& half_extents,
              int area = kWalkableArea);
  void Append(const NavGeometry& other);
  size_t triangleCount() const { return areas.size(); }
  bool empty() const { return areas.empty(); }
};

// The solid (non-trigger) colliders and terrain shapes of the static objects (isStatic) under
// `root`, root included. An object switched off itself is skipped with its children; `root`
// itself counts even while inactive, since a level is built switched off.
NavGeometry CollectStaticGeometry(const GameObject& root);

struct NavMeshHit {
  Vec3 position{0, 0, 0};
  float distance = 0;
  int area = kWalkableArea;
};

// A line for the debug overlay, in world space.
struct DebugLine {
  Vec3 from{0, 0, 0};
  Vec3 to{0, 0, 0};
  Color color{1, 1, 1, 1};
};

// Where the mesh of the last LoadOrBuild came from.
enum class NavMeshSource { None, Built, Cache };

class Navigation {
 public:
  explicit Navigation(Engine& engine);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  // Makes the mesh for `geometry`: the copy cached in the data folder under `cache_name` when it
  // was built from the same geometry and settings, else a fresh build that is then cached. A
  // cache file that is short, of another format, built from other input or damaged is never
  // used: it is rebuilt and replaced. Without a data folder or a cache name (letters, digits,
  // '-' and '_' only) the mesh is built and not cached. On failure the scene has no mesh.
  NavMeshSource LoadOrBuild(const NavGeometry& geometry, const NavMeshBuildSettings& settings = {},
                            const std::string& cache_name = "");
  // Drops the mesh (agents stay registered and join the next one).
  void Clear();
  bool HasMesh() const;
  int polygonCount() const;
  // The cache file's path for `cache_name`, or "" when it cannot be cached.
  std::string CachePath(const std::string& cache_name) const;

  // The nearest point of the mesh to `source` within `max_distance`, on polygons whose area is
  // in `area_mask`. False when there is none (or no mesh).
  bool SamplePosition(const Vec3& source, NavMeshHit* hit, float max_distance,
                      int area_mask = kAllAreas) const;

  // The navigation phase of a frame: agents take up destinations and moves made by others,
  // DetourCrowd steers them, and each writes its position (and turn) back to its object.
  void Step(float delta_seconds);

  // The overlay: polygon edges of the mesh and each agent's way ahead, for the window to draw
  // while `debugDraw` is on (it lists them whatever the flag says).
  bool debugDraw = false;
  std::vector<DebugLine> DebugLines() const;

  const std::vector<NavMeshAgent*>& agents() const;

  // Agents join and leave through these (NavMeshAgent's enable and disable).
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);

  struct Impl;

 private:
  friend class NavMeshAgent;
  std::unique_ptr<Impl> impl_;
};

// Moves its object over the navigation mesh. The object's position is the agent's feet.
//
// An agent plans at most once every `repathInterval` seconds (agents are spread over the
// interval): a destination is planned at once when the agent has not planned for that long, and
// otherwise taken up at its next re-plan, so a creature that follows a moving target every frame
// costs one path search per interval. The agent stops once the remaining path is
// within `stoppingDistance` (or very nearly reached when that is 0). Moving the object by hand
// places the agent there (on the nearest polygon) in the next navigation phase.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 360.f;  // degrees a second, for the automatic turn
  float acceleration = 8.f;
  float stoppingDistance = 0.f;
  float radius = 0.5f;
  float height = 2.f;
  float repathInterval = 0.5f;
  // The agent turns its object about the vertical to face where it walks.
  bool updateRotation = true;
  // Holds the agent where it is (slowing down at its acceleration) without dropping its path.
  bool isStopped = false;
  int areaMask = kAllAreas;
  // Other agents steer around this one and it around them.
  bool avoidance = true;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plans to the nearest mesh point of `target`. False (and nothing changes) when the agent is
  // not on the mesh or no mesh point lies near the target.
  bool SetDestination(const Vec3& target);
  // Forgets the destination; the agent slows down and stands.
  void ResetPath();
  // Places the agent (and its object) on the mesh point nearest `position`; false when none is
  // near. The destination, if any, is planned again from there.
  bool Warp(const Vec3& position);

  // The last destination asked for: on the mesh once planned (a destination given while the
  // agent walks is taken as given until its re-plan).
  const Vec3& destination() const { return destination_; }
  bool hasDestination() const { return has_destination_; }
  // Along the path to its end: 0 without a destination, the straight distance while a first
  // plan is pending. Past the corners the agent knows (four ahead), the rest is counted straight.
  float remainingDistance() const { return remaining_; }
  Vec3 velocity() const { return velocity_; }
  Vec3 desiredVelocity() const { return desired_velocity_; }
  bool isOnNavMesh() const;
  bool pathPending() const;
  bool hasPath() const;
  // The points the agent walks through next, from where it stands to the path's end (or as far
  // as it knows).
  std::vector<Vec3> PathCorners() const;

 private:
  friend class Navigation;
  friend struct Navigation::Impl;
  Navigation* navigation_ = nullptr;
  int index_ = -1;  // in the crowd, or -1
  uint64_t serial_ = 0;
  Vec3 destination_{0, 0, 0};
  bool has_destination_ = false;
  bool requested_ = false;  // a plan to requested_target_ is in the crowd
  bool arrived_ = false;
  bool replan_due_ = false;  // destination_ changed while walking
  Vec3 requested_target_{0, 0, 0};
  double next_replan_ = 0;
  bool planned_ = false;
  float remaining_ = 0;
  Vec3 velocity_{0, 0, 0};
  Vec3 desired_velocity_{0, 0, 0};
  Vec3 written_{std::numeric_limits<float>::quiet_NaN(), 0, 0};
  // Crowd parameters as last handed over, to notice changes.
  float last_speed_ = -1, last_accel_ = -1, last_radius_ = -1, last_height_ = -1;
  bool last_stopped_ = false, last_avoidance_ = true;
  int last_mask_ = kAllAreas;
};

}  // namespace engine
