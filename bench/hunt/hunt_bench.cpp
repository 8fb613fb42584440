// The hunt's frame: N creatures chasing a player who walks a circle through a field of boxes,
// each re-planning its path every 0.5 s (staggered) and casting one line-of-sight ray a frame.
// The same seeded world runs twice: through the whole game (creature groups spawn the game's
// creatures, each with its brain, chase and attack, detection, navigation agent, animated body
// and hub), and driven by Recast, DetourCrowd and Bullet directly with agents where the groups put
// the creatures (the lower bound). Each reports the median and 95th percentile of 600 frames
// after 60 of warm-up; the table at the end gives the ratios.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "creatures/ai_group.h"
#include "creatures/creature_prefab.h"
#include "engine/damageable.h"
#include "engine/engine.h"
#include "engine/navigation.h"
#include "engine/navigation/nav_impl.h"
#include "engine/physics.h"
#include "game/gameplay/creature_content.h"

namespace {

using engine::Vec3;

constexpr float kDt = 1.f / 60;
constexpr int kWarmup = 60;
constexpr int kFrames = 600;
constexpr float kCircleRadius = 30;
constexpr float kWalkSpeed = 3;  // the player's, metres a second
constexpr float kRepath = 0.5f;
constexpr float kRunSpeed = 4.5f;
constexpr float kAgentRadius = 0.5f;
constexpr float kAgentHeight = 2.f;
constexpr float kAcceleration = 8.f;
constexpr float kEyeHeight = 1.6f;
constexpr float kChestHeight = 1.f;

// --- The seeded world -------------------------------------------------------------------------

struct Box {
  Vec3 position;  // centre of its base
  float yaw;
};

struct World {
  std::vector<Box> boxes;
  std::vector<Vec3> groups;  // centres of the creature groups
  std::vector<Vec3> spawns;  // where the groups put their creatures (filled by OurHunt)
};

// Creatures come in groups of this many, spread over the field.
constexpr int kGroupSize = 10;
constexpr float kGroupRadius = 6;

World MakeWorld(int agents, unsigned seed = 12) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> coord(-47, 47), turn(0, 90), inner(-40, 40);
  World w;
  while (w.boxes.size() < 60) {
    const Vec3 p{coord(gen), 0, coord(gen)};
    // Clear of the player's walk: no box within 3 m of the circle.
    if (std::abs(glm::length(glm::vec2(p.x, p.z)) - kCircleRadius) < 3) continue;
    w.boxes.push_back({p, turn(gen)});
  }
  while (static_cast<int>(w.groups.size()) * kGroupSize < agents)
    w.groups.push_back({inner(gen), 0, inner(gen)});
  return w;
}

Vec3 PlayerAt(int frame) {
  const float angle = static_cast<float>(frame) * kDt * kWalkSpeed / kCircleRadius;
  return {kCircleRadius * std::cos(angle), 0, kCircleRadius * std::sin(angle)};
}

engine::NavGeometry Geometry(const World& w) {
  engine::NavGeometry g;
  g.AddBox(glm::mat4(1), {0, -0.25f, 0}, {50, 0.25f, 50});
  for (const Box& b : w.boxes) {
    const glm::mat4 m =
        glm::translate(glm::mat4(1), b.position) * glm::mat4_cast(engine::FromEuler(0, b.yaw));
    g.AddBox(m, {0, 1.5f, 0}, {1, 1.5f, 1});
  }
  return g;
}

struct Stats {
  double median_ms = 0, p95_ms = 0;
};

Stats Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[static_cast<size_t>(std::ceil(0.95 * ms.size())) - 1]};
}

// Runs the two worlds frame by frame in turn, so that whatever else the machine does weighs on
// both alike.
template <class A, class B>
std::pair<Stats, Stats> MeasureInTurn(A&& a, B&& b) {
  for (int i = 0; i < kWarmup; ++i) {
    a(i);
    b(i);
  }
  std::vector<double> ta, tb;
  auto timed = [](auto& f, int frame, std::vector<double>& out) {
    const auto t0 = std::chrono::steady_clock::now();
    f(frame);
    const auto t1 = std::chrono::steady_clock::now();
    out.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  };
  for (int i = 0; i < kFrames; ++i) {
    timed(a, kWarmup + i, ta);
    timed(b, kWarmup + i, tb);
  }
  return {Summarise(ta), Summarise(tb)};
}

std::map<int, std::pair<Stats, Stats>>& Results() {
  static std::map<int, std::pair<Stats, Stats>> r;
  return r;
}

// --- The lower bound: the libraries themselves -------------------------------------------------

struct RawHunt {
  explicit RawHunt(const World& w) {
    std::string error;
    const auto tile = engine::BuildNavTile(Geometry(w), {}, &error);
    if (!tile) std::abort();
    auto* bytes = static_cast<unsigned char*>(dtAlloc(tile->size(), DT_ALLOC_PERM));
    std::memcpy(bytes, tile->data(), tile->size());
    nav = dtAllocNavMesh();
    nav->init(bytes, static_cast<int>(tile->size()), DT_TILE_FREE_DATA);
    query = dtAllocNavMeshQuery();
    query->init(nav, 2048);
    crowd = dtAllocCrowd();
    crowd->init(static_cast<int>(w.spawns.size()), 2.f, nav);
    dtObstacleAvoidanceParams p;
    std::memcpy(&p, crowd->getObstacleAvoidanceParams(0), sizeof(p));
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(1, &p);

    floor_shape = std::make_unique<btBoxShape>(btVector3(50, 0.25f, 50));
    box_shape = std::make_unique<btBoxShape>(btVector3(1, 1.5f, 1));
    capsule = std::make_unique<btCapsuleShape>(0.4f, 1.0f);  // the player's
    // The creatures' bodies, as tall and wide as their agents.
    creature_capsule =
        std::make_unique<btCapsuleShape>(kAgentRadius, kAgentHeight - 2 * kAgentRadius);
    auto add = [&](btCollisionShape* shape, const btTransform& at) {
      statics.push_back(std::make_unique<btCollisionObject>());
      statics.back()->setCollisionShape(shape);
      statics.back()->setWorldTransform(at);
      world.addCollisionObject(statics.back().get());
    };
    add(floor_shape.get(), btTransform(btQuaternion::getIdentity(), btVector3(0, -0.25f, 0)));
    for (const Box& b : w.boxes) {
      const engine::Quat q = engine::FromEuler(0, b.yaw);
      add(box_shape.get(), btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                                       btVector3(b.position.x, 1.5f, b.position.z)));
    }
    player_body = std::make_unique<btCollisionObject>();
    player_body->setCollisionShape(capsule.get());
    world.addCollisionObject(player_body.get());

    dtCrowdAgentParams ap{};
    ap.radius = kAgentRadius;
    ap.height = kAgentHeight;
    ap.maxAcceleration = kAcceleration;
    ap.maxSpeed = kRunSpeed;
    ap.collisionQueryRange = ap.radius * 12;
    ap.pathOptimizationRange = ap.radius * 30;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    ap.obstacleAvoidanceType = 1;
    ap.separationWeight = 2;
    for (size_t i = 0; i < w.spawns.size(); ++i) {
      crowd->addAgent(&w.spawns[i].x, &ap);
      bodies.push_back(std::make_unique<btCollisionObject>());
      bodies.back()->setCollisionShape(creature_capsule.get());
      world.addCollisionObject(bodies.back().get());
      next_replan.push_back(kRepath * std::fmod(static_cast<double>(i + 1) * 0.6180339887, 1.0));
    }
  }
  ~RawHunt() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
  }

  void Frame(int frame) {
    const double now = frame * kDt;
    const Vec3 player = PlayerAt(frame);
    player_body->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(player.x, 0.9f, player.z)));
    world.updateSingleAabb(player_body.get());
    dtQueryFilter filter;
    const float half[3] = {2, 4, 2};
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (now < next_replan[i]) continue;
      next_replan[i] = now + kRepath;
      dtPolyRef ref = 0;
      float target[3];
      query->findNearestPoly(&player.x, half, &filter, &ref, target);
      if (ref) crowd->requestMoveTarget(static_cast<int>(i), ref, target);
    }
    crowd->update(kDt, nullptr);
    for (size_t i = 0; i < bodies.size(); ++i) {
      const float* p = crowd->getAgent(static_cast<int>(i))->npos;
      bodies[i]->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + kAgentHeight / 2, p[2])));
      world.updateSingleAabb(bodies[i].get());
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
      const float* p = crowd->getAgent(static_cast<int>(i))->npos;
      const btVector3 from(p[0], p[1] + kEyeHeight, p[2]);
      const btVector3 to(player.x, player.y + kChestHeight, player.z);
      struct NotSelf : btCollisionWorld::ClosestRayResultCallback {
        NotSelf(const btVector3& a, const btVector3& b, const btCollisionObject* me)
            : ClosestRayResultCallback(a, b), self(me) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
          return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
        }
        const btCollisionObject* self;
      } ray(from, to, bodies[i].get());
      world.rayTest(from, to, ray);
      seen += !ray.hasHit() || ray.m_collisionObject == player_body.get();
    }
  }

  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btNullPairCache no_pairs;
  btDbvtBroadphase broadphase{&no_pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::unique_ptr<btCollisionShape> floor_shape, box_shape, capsule, creature_capsule;
  std::vector<std::unique_ptr<btCollisionObject>> statics, bodies;
  std::unique_ptr<btCollisionObject> player_body;
  std::vector<double> next_replan;
  long seen = 0;
};

// --- Ours: the whole game's creatures ---------------------------------------------------------

struct Walker : engine::Component {
  int frame = 0;
  void OnUpdate() override { transform().SetLocalPosition(PlayerAt(frame++)); }
};

// The chased player: takes every blow and lives on, so the hunt goes on all run long.
struct Quarry : engine::Component, engine::Damageable {
  long blows = 0;
  bool IsAlive() const override { return true; }
  void ReceiveDamage(const engine::DamageInfo&) override { ++blows; }
};

// The game's cannibal, with the bench's gait and senses: it sees the player from anywhere, so
// every creature chases from the first frame, as the lower bound's do.
std::shared_ptr<const CreatureDescription> BenchCreature() {
  CreatureDescription d = *game::LoadCreatureKind(game::CreatureKind::Cannibal);
  d.RunSpeed = kRunSpeed;
  d.Acceleration = kAcceleration;
  d.Radius = kAgentRadius;
  d.Height = kAgentHeight;
  d.SightRange = d.LoseRange = 500;
  d.SightAngle = 360;
  d.EyeHeight = kEyeHeight;
  return std::make_shared<const CreatureDescription>(std::move(d));
}

struct OurHunt {
  explicit OurHunt(World& w, int creatures) {
    eng.RegisterScene("Hunt", [](engine::Scene&) {});
    eng.StartScene("Hunt");
    engine::GameObject& level = eng.CreateObject("Level");
    auto solid = [&](const std::string& name, const Vec3& at, float yaw, const Vec3& size,
                     const Vec3& center) {
      engine::GameObject& o = eng.CreateObject(name, &level);
      o.transform().SetLocalPosition(at);
      o.transform().SetLocalRotation(engine::FromEuler(0, yaw));
      o.isStatic = true;
      o.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
        c.size = size;
        c.center = center;
      });
    };
    solid("Floor", {0, 0, 0}, 0, {100, 0.5f, 100}, {0, -0.25f, 0});
    for (const Box& b : w.boxes) solid("Box", b.position, b.yaw, {2, 3, 2}, {0, 1.5f, 0});
    if (eng.navigation().LoadOrBuild(engine::CollectStaticGeometry(level)) ==
        engine::NavMeshSource::None)
      std::abort();

    engine::GameObject& player = eng.CreateObject("Player");
    player.tag = "Player";
    player.layer = 8;
    player.transform().SetLocalPosition(PlayerAt(0));
    player.AddComponent<Walker>();
    player.AddComponent<Quarry>();
    player.AddComponentWith<engine::Collider>([](engine::Collider& c) {
      c.shape = engine::Collider::Shape::Capsule;
      c.radius = 0.4f;
      c.height = 1.8f;
      c.center = {0, 0.9f, 0};
    });

    const engine::Prefab cannibal = CreaturePrefab(BenchCreature());
    int left = creatures;
    for (const Vec3& centre : w.groups) {
      engine::GameObject& o = eng.CreateObject("Group");
      o.transform().SetLocalPosition(centre);
      o.AddComponentWith<AIGroup>([&](AIGroup& g) {
        g.m_CreatureTemplates = {cannibal};
        g.m_SpawnMode = AIGroup::SpawnMode::AllDay;
        g.m_MaxCount = std::min(left, kGroupSize);
        g.m_GroupRadius = kGroupRadius;
        g.m_EnableSpawning = false;  // the same crowd all run long
      });
      left -= kGroupSize;
    }
    eng.Step(kDt);  // the groups start and spawn
    // Where the groups put them, for the lower bound to start from.
    w.spawns.clear();
    for (AIGroup* g : eng.FindObjectsOfType<AIGroup>())
      for (engine::GameObject* c : g->gameObject().children())
        w.spawns.push_back(c->transform().position());
    if (static_cast<int>(w.spawns.size()) != creatures) std::abort();
  }

  engine::Engine eng;
};

// One run of both worlds for N creatures.
void BM_Hunt(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    World world = MakeWorld(n);
    OurHunt ours(world, n);
    RawHunt raw(world);
    const auto [lower, mine] =
        MeasureInTurn([&](int f) { raw.Frame(f); }, [&](int) { ours.eng.Step(kDt); });
    Results()[n] = {lower, mine};
    state.SetIterationTime(mine.median_ms / 1000.0);
    state.counters["lower_median_ms"] = lower.median_ms;
    state.counters["lower_p95_ms"] = lower.p95_ms;
    state.counters["ours_median_ms"] = mine.median_ms;
    state.counters["ours_p95_ms"] = mine.p95_ms;
    state.counters["ratio"] = mine.median_ms / lower.median_ms;
    benchmark::DoNotOptimize(raw.seen);
  }
}

BENCHMARK(BM_Hunt)->Arg(50)->Arg(200)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (Results().empty()) return 0;
  std::printf(
      "\nhunt frame (ms)  lower bound: median  p95   ours: median  p95   ratio: median  p95\n");
  for (const auto& [n, r] : Results()) {
    const auto& [raw, ours] = r;
    std::printf("  %3d creatures   %14.3f %6.3f  %12.3f %6.3f  %13.2fx %5.2fx\n", n, raw.median_ms,
                raw.p95_ms, ours.median_ms, ours.p95_ms, ours.median_ms / raw.median_ms,
                ours.p95_ms / raw.p95_ms);
  }
  return 0;
}
