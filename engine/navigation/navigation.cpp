// The navigation service: the scene's mesh (built or loaded from the cache), lookups on it and
// the crowd that moves the agents.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/nav_impl.h"
#include "platform/data_folder.h"

namespace engine {

namespace {

// The crowd's proximity grid and placement box are sized for agents up to this radius.
constexpr float kMaxAgentRadius = 2.f;
constexpr int kInitialCapacity = 64;
// A path within this of its end counts as walked when the agent has no stopping distance
// (the crowd slows down towards the end and would otherwise creep on for ever).
constexpr float kArrivedDistance = 0.05f;
// How far from a destination (sideways, and up or down) the mesh is searched for its point.
constexpr float kDestinationHalfExtents[3] = {2.f, 4.f, 2.f};
// A cache file larger than this is not read at all.
constexpr uintmax_t kMaxCacheBytes = 64u << 20;
constexpr float kTurnMinSpeed = 0.05f;

Vec3 V(const float* p) {
  return {p[0], p[1], p[2]};
}

bool ValidCacheName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

dtQueryFilter FilterOf(int area_mask) {
  dtQueryFilter f;
  f.setIncludeFlags(IncludeFlags(area_mask));
  f.setExcludeFlags(0);
  return f;
}

float YawOf(const Vec3& dir) {
  return glm::degrees(std::atan2(dir.x, dir.z));
}

float Wrap180(float deg) {
  deg = std::fmod(deg + 180.f, 360.f);
  if (deg < 0) deg += 360.f;
  return deg - 180.f;
}

}  // namespace

// --- Service -------------------------------------------------------------------------------

Navigation::Navigation(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

Navigation::~Navigation() {
  for (NavMeshAgent* a : impl_->agents) {
    a->navigation_ = nullptr;
    a->index_ = -1;
  }
}

std::string Navigation::CachePath(const std::string& cache_name) const {
  if (!ValidCacheName(cache_name) || !impl_->engine.HasDataFolder()) return "";
  platform::DataFolder& folder = impl_->engine.dataFolder();
  return folder.Join(folder.root(), "navmesh-" + cache_name + ".bin");
}

NavMeshSource Navigation::LoadOrBuild(const NavGeometry& geometry,
                                      const NavMeshBuildSettings& settings,
                                      const std::string& cache_name) {
  Clear();
  const std::string hash = NavInputHash(geometry, settings);
  const std::string path = CachePath(cache_name);
  auto install = [&](std::unique_ptr<NavMeshData> mesh) {
    impl_->mesh = std::move(mesh);
    impl_->MakeCrowd(std::max<int>(kInitialCapacity, static_cast<int>(impl_->agents.size()) * 2));
  };

  if (!path.empty()) {
    platform::DataFolder& folder = impl_->engine.dataFolder();
    const auto size = folder.Size(path);
    if (size && *size > kMaxCacheBytes) {
      log::Warning("Navigation cache " + path + " is damaged; rebuilding it");
    } else if (size) {
      std::string tile;
      const auto bytes = folder.ReadAll(path);
      const CacheVerdict verdict =
          bytes ? ReadNavCache(*bytes, hash, &tile) : CacheVerdict::Damaged;
      if (verdict == CacheVerdict::Ok) {
        std::string error;
        if (auto mesh = NavMeshData::FromTile(tile, &error)) {
          install(std::move(mesh));
          return NavMeshSource::Cache;
        }
        log::Warning("Navigation cache " + path + " is damaged (" + error + "); rebuilding it");
      } else if (verdict == CacheVerdict::Stale) {
        log::Info("Navigation cache " + path + " was built from other geometry; rebuilding it");
      } else {
        log::Warning("Navigation cache " + path + " is damaged; rebuilding it");
      }
    }
  }

  std::string error;
  const auto tile = BuildNavTile(geometry, settings, &error);
  std::unique_ptr<NavMeshData> mesh;
  if (tile) mesh = NavMeshData::FromTile(*tile, &error);
  if (!mesh) {
    log::Error("The navigation mesh could not be built: " + error);
    return NavMeshSource::None;
  }
  if (!path.empty() && !impl_->engine.dataFolder().WriteAll(path, WriteNavCache(hash, *tile)))
    log::Warning("Navigation cache " + path + " could not be written");
  install(std::move(mesh));
  return NavMeshSource::Built;
}

void Navigation::Clear() {
  for (NavMeshAgent* a : impl_->agents) impl_->RemoveFromCrowd(*a);
  impl_->crowd.reset();
  impl_->filter_slots.clear();
  impl_->capacity = 0;
  impl_->mesh.reset();
}

bool Navigation::HasMesh() const {
  return impl_->mesh != nullptr;
}

int Navigation::polygonCount() const {
  return impl_->mesh ? impl_->mesh->polygonCount() : 0;
}

bool Navigation::SamplePosition(const Vec3& source, NavMeshHit* hit, float max_distance,
                                int area_mask) const {
  if (!impl_->mesh || !(max_distance > 0) || IncludeFlags(area_mask) == 0) return false;
  const dtQueryFilter filter = FilterOf(area_mask);
  const float half[3] = {max_distance, max_distance, max_distance};
  dtPolyRef ref = 0;
  float nearest[3];
  const dtNavMeshQuery* q = impl_->mesh->query();
  if (dtStatusFailed(q->findNearestPoly(&source.x, half, &filter, &ref, nearest)) || !ref)
    return false;
  // The search box reaches past the sphere in its corners.
  const float distance = glm::distance(source, V(nearest));
  if (distance > max_distance) return false;
  if (hit) {
    hit->position = V(nearest);
    hit->distance = distance;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    impl_->mesh->mesh()->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit->area = poly ? poly->getArea() : kWalkableArea;
  }
  return true;
}

void Navigation::Step(float delta_seconds) {
  if (!impl_->crowd || impl_->agents.empty() || !(delta_seconds > 0)) return;
  const double now = impl_->engine.time().time;
  for (NavMeshAgent* a : impl_->agents) impl_->Before(*a, now);
  impl_->crowd->update(delta_seconds, nullptr);
  for (NavMeshAgent* a : impl_->agents) impl_->After(*a, delta_seconds, now);
}

const std::vector<NavMeshAgent*>& Navigation::agents() const {
  return impl_->agents;
}

void Navigation::Register(NavMeshAgent& agent) {
  if (agent.navigation_ == this) return;
  agent.navigation_ = this;
  agent.serial_ = impl_->next_serial++;
  impl_->agents.push_back(&agent);
  impl_->AddToCrowd(agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
  if (agent.navigation_ != this) return;
  impl_->RemoveFromCrowd(agent);
  auto& list = impl_->agents;
  list.erase(std::remove(list.begin(), list.end(), &agent), list.end());
  agent.navigation_ = nullptr;
}

std::vector<DebugLine> Navigation::DebugLines() const {
  std::vector<DebugLine> lines;
  if (!impl_->mesh) return lines;
  constexpr Color kBorder{0.1f, 0.55f, 1.f, 1.f};
  constexpr Color kInner{0.3f, 0.75f, 1.f, 0.35f};
  constexpr Color kPath{1.f, 0.85f, 0.1f, 1.f};
  const Vec3 lift{0, 0.05f, 0};
  const dtNavMesh& m = *impl_->mesh->mesh();
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* tile = m.getTile(i);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      for (int j = 0; j < poly.vertCount; ++j) {
        const int k = (j + 1) % poly.vertCount;
        // Shared edges appear once, from the polygon with the lower index.
        if (poly.neis[j] != 0 && poly.neis[j] - 1 < p) continue;
        lines.push_back({V(&tile->verts[poly.verts[j] * 3]) + lift,
                         V(&tile->verts[poly.verts[k] * 3]) + lift,
                         poly.neis[j] == 0 ? kBorder : kInner});
      }
    }
  }
  for (const NavMeshAgent* a : impl_->agents) {
    const std::vector<Vec3> corners = a->PathCorners();
    for (size_t i = 1; i < corners.size(); ++i)
      lines.push_back({corners[i - 1] + lift, corners[i] + lift, kPath});
  }
  return lines;
}

// --- Crowd bookkeeping ---------------------------------------------------------------------

void Navigation::Impl::MakeCrowd(int capacity_wanted) {
  for (NavMeshAgent* a : agents) RemoveFromCrowd(*a);
  crowd.reset(dtAllocCrowd());
  filter_slots.clear();
  capacity = 0;
  if (!crowd || !mesh || !crowd->init(capacity_wanted, kMaxAgentRadius, mesh->mesh())) {
    crowd.reset();
    log::Error("The navigation crowd could not be made");
    return;
  }
  capacity = capacity_wanted;
  // Sampling patterns for steering around each other, coarse to fine; agents use the second.
  dtObstacleAvoidanceParams params;
  std::memcpy(&params, crowd->getObstacleAvoidanceParams(0), sizeof(params));
  params.velBias = 0.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  crowd->setObstacleAvoidanceParams(0, &params);
  params.adaptiveDepth = 2;
  crowd->setObstacleAvoidanceParams(1, &params);
  params.adaptiveDivs = 7;
  params.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(2, &params);
  FilterSlot(kAllAreas);
  for (NavMeshAgent* a : agents) AddToCrowd(*a);
}

int Navigation::Impl::FilterSlot(int area_mask) {
  const int key = static_cast<int>(IncludeFlags(area_mask));
  auto it = filter_slots.find(key);
  if (it != filter_slots.end()) return it->second;
  if (!crowd || static_cast<int>(filter_slots.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
  const int slot = static_cast<int>(filter_slots.size());
  dtQueryFilter* f = crowd->getEditableFilter(slot);
  f->setIncludeFlags(static_cast<unsigned short>(key));
  f->setExcludeFlags(0);
  filter_slots[key] = slot;
  return slot;
}

const dtQueryFilter* Navigation::Impl::FilterFor(int area_mask) {
  return crowd->getFilter(FilterSlot(area_mask));
}

dtCrowdAgentParams Navigation::Impl::ParamsOf(NavMeshAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::clamp(a.radius, 0.05f, kMaxAgentRadius);
  p.height = std::max(a.height, 0.1f);
  p.maxAcceleration = std::max(a.acceleration, 0.f);
  p.maxSpeed = a.isStopped ? 0.f : std::max(a.speed, 0.f);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (a.avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 1;
  p.separationWeight = 2;
  p.queryFilterType = static_cast<unsigned char>(FilterSlot(a.areaMask));
  a.last_speed_ = a.speed;
  a.last_accel_ = a.acceleration;
  a.last_radius_ = a.radius;
  a.last_height_ = a.height;
  a.last_stopped_ = a.isStopped;
  a.last_avoidance_ = a.avoidance;
  a.last_mask_ = a.areaMask;
  return p;
}

void Navigation::Impl::AddToCrowd(NavMeshAgent& a) {
  if (!crowd || a.index_ >= 0) return;
  const Vec3 pos = a.transform().position();
  const dtCrowdAgentParams params = ParamsOf(a);
  int index = crowd->addAgent(&pos.x, &params);
  if (index < 0) {
    // Full: a crowd twice the size takes everyone (it re-adds this agent too).
    MakeCrowd(capacity * 2);
    return;
  }
  a.index_ = index;
  a.written_ = pos;
  a.requested_ = false;
  a.arrived_ = false;
  const double now = engine.time().time;
  a.next_replan_ = now;  // the first plan goes at once
  a.planned_ = false;
  if (a.has_destination_) Request(a, now);
}

void Navigation::Impl::RemoveFromCrowd(NavMeshAgent& a) {
  if (crowd && a.index_ >= 0) crowd->removeAgent(a.index_);
  a.index_ = -1;
  a.requested_ = false;
  a.velocity_ = a.desired_velocity_ = Vec3{0, 0, 0};
}

bool Navigation::Impl::Nearest(const Vec3& p, int area_mask, dtPolyRef* ref, Vec3* on_mesh) const {
  if (!mesh) return false;
  const dtQueryFilter filter = FilterOf(area_mask);
  float nearest[3];
  *ref = 0;
  if (dtStatusFailed(
          mesh->query()->findNearestPoly(&p.x, kDestinationHalfExtents, &filter, ref, nearest)) ||
      !*ref)
    return false;
  *on_mesh = V(nearest);
  return true;
}

void Navigation::Impl::Request(NavMeshAgent& a, double now) {
  a.replan_due_ = false;
  dtPolyRef ref = 0;
  Vec3 target;
  if (a.index_ < 0) {
    a.requested_ = false;
    return;
  }
  if (!Nearest(a.destination_, a.areaMask, &ref, &target)) {
    // A destination gone off the mesh: an agent on its way keeps to the path it has.
    if (a.requested_)
      a.destination_ = a.requested_target_;
    else
      a.has_destination_ = false;
    return;
  }
  a.destination_ = target;
  crowd->requestMoveTarget(a.index_, ref, &target.x);
  a.requested_ = true;
  a.arrived_ = false;
  a.requested_target_ = target;
  // After its first plan an agent waits a share of the interval of its own, so a crowd made at
  // once spreads its re-plans over the interval instead of re-planning all in one frame.
  const double phase =
      a.planned_ ? 1.0 : 0.25 + std::fmod(static_cast<double>(a.serial_) * 0.6180339887, 1.0);
  a.planned_ = true;
  a.next_replan_ = now + std::max(a.repathInterval, 0.02f) * phase;
  a.remaining_ = glm::distance(a.transform().position(), target);
}

bool Navigation::Impl::StraightWay(const NavMeshAgent& a, const Vec3& target) const {
  if (!crowd || a.index_ < 0 || !mesh) return false;
  const dtCrowdAgent* ag = crowd->getAgent(a.index_);
  const dtPolyRef start = ag->corridor.getFirstPoly();
  if (!start) return false;
  const dtQueryFilter filter = FilterOf(a.areaMask);
  float t = 0, normal[3];
  dtPolyRef path[16];
  int count = 0;
  if (dtStatusFailed(mesh->query()->raycast(start, ag->npos, &target.x, &filter, &t, normal, path,
                                            &count, 16)))
    return false;
  return t == FLT_MAX;
}

float Navigation::Impl::Remaining(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
  Vec3 prev = V(ag.npos);
  float sum = 0;
  for (int i = 0; i < ag.ncorners; ++i) {
    const Vec3 c = V(&ag.cornerVerts[i * 3]);
    sum += glm::distance(prev, c);
    prev = c;
  }
  if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
    sum += glm::distance(prev, a.requested_target_);
  return sum;
}

void Navigation::Impl::Before(NavMeshAgent& a, double now) {
  if (a.index_ < 0) return;
  // Someone else moved the object (a spawn, a teleport): the agent goes where it now is.
  const Vec3 pos = a.transform().position();
  if (!(glm::distance(pos, a.written_) <= 1e-3f)) {
    crowd->removeAgent(a.index_);
    a.index_ = -1;
    AddToCrowd(a);
    if (a.index_ < 0) return;
  }
  if (a.speed != a.last_speed_ || a.acceleration != a.last_accel_ || a.radius != a.last_radius_ ||
      a.height != a.last_height_ || a.isStopped != a.last_stopped_ ||
      a.avoidance != a.last_avoidance_ || a.areaMask != a.last_mask_) {
    const dtCrowdAgentParams params = ParamsOf(a);
    crowd->updateAgentParameters(a.index_, &params);
  }
  if (a.replan_due_ && now >= a.next_replan_) Request(a, now);
}

void Navigation::Impl::After(NavMeshAgent& a, float dt, double now) {
  if (a.index_ < 0) return;
  const dtCrowdAgent* ag = crowd->getAgent(a.index_);
  if (!ag || !ag->active) return;
  a.velocity_ = V(ag->vel);
  a.desired_velocity_ = V(ag->dvel);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;

  Transform& t = a.transform();
  t.SetPosition(V(ag->npos));
  a.written_ = t.position();
  if (a.updateRotation) {
    const Vec3 flat{a.velocity_.x, 0, a.velocity_.z};
    if (glm::length(flat) > kTurnMinSpeed) {
      const float current = YawOf(t.forward());
      const float delta = Wrap180(YawOf(flat) - current);
      const float step = std::max(a.angularSpeed, 0.f) * dt;
      t.SetRotation(FromEuler(0, current + std::clamp(delta, -step, step)));
    }
  }

  if (a.requested_) {
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
      a.requested_ = false;
      a.remaining_ = glm::distance(a.written_, a.destination_);
      return;
    }
    a.remaining_ = Remaining(a, *ag);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        a.remaining_ <= std::max(a.stoppingDistance, kArrivedDistance)) {
      crowd->resetMoveTarget(a.index_);
      a.requested_ = false;
      a.arrived_ = true;
      // A destination that moved on while the agent walked is taken up at once.
      if (a.replan_due_) {
        const float left = glm::distance(a.written_, a.destination_);
        if (left > std::max(a.stoppingDistance, kArrivedDistance) ||
            !StraightWay(a, a.destination_))
          Request(a, now);
        else
          a.replan_due_ = false;
      }
    }
  }
  if (a.arrived_) a.remaining_ = glm::distance(a.written_, a.destination_);
}

}  // namespace engine
