// The character capsule: collide-and-slide with swept capsules in three passes (up, sideways,
// down again), as character controllers usually do it, tried once more lifted by the step offset
// when a wall stops the plain move, with a push out of anything the capsule overlaps before and
// after.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/world_impl.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kMinMove = 1e-5f;
// A surface counts as in the way only when the motion heads into it by more than this cosine;
// motion along or away from a touched surface is free.
constexpr float kOpposing = 1e-3f;
// How far past an edge the capsule stands on its top is looked for (more than Bullet's rounding
// of box edges).
constexpr float kEdgeProbeInset = 0.08f;

struct SweepHit {
  float distance = 0;  // along the sweep direction
  btVector3 normal{0, 1, 0};
  btVector3 point{0, 0, 0};  // where the capsule touches the surface
};

// How a slide treats the surfaces it meets.
struct SlideRules {
  // Walls and overhangs count as upright, so that sideways motion never climbs them (walkable
  // slopes are still climbed).
  bool flatten_steep = false;
  // Coming down: a surface the capsule can stand on ends the motion there instead of being
  // slid along (see Mover::Supports).
  bool stop_on_support = false;
  float support_top = 0;
  float walkable_y = 0.7f;  // the cosine of the slope limit
};

// The nearest accepted surface that the motion heads into.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btVector3& d,
                const QueryFilter& f)
      : ClosestConvexResultCallback(from, to), dir(d), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(proxy) != nullptr;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    btVector3 n = normal_in_world
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    if (n.dot(dir) > -kOpposing) return m_closestHitFraction;
    ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    m_hitNormalWorld = n;
    return r.m_hitFraction;
  }

  btVector3 dir;
  const QueryFilter& filter;
};

// The deepest overlap of the capsule with an accepted collider.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
  DeepestContact(const btCollisionObject* p, const QueryFilter& f) : probe(p), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(proxy) != nullptr;
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = static_cast<float>(-cp.getDistance());
    if (depth <= deepest) return 0;
    // The normal on B points from B towards A; the capsule leaves along it when it is A.
    const bool capsule_is_a = a->getCollisionObject() == probe;
    deepest = depth;
    push = capsule_is_a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }

  const btCollisionObject* probe;
  const QueryFilter& filter;
  float deepest = 0;
  btVector3 push{0, 0, 0};
};

class Mover {
 public:
  Mover(btCollisionWorld& world, const QueryFilter& filter, float radius, float half_segment,
        float skin)
      : world_(world), filter_(filter), capsule_(radius, half_segment * 2.f), skin_(skin) {}

  bool Sweep(const btVector3& from, const btVector3& dir, float length, SweepHit* hit) {
    if (length < kMinMove) return false;
    const btVector3 to = from + dir * length;
    SweepCallback cb(from, to, dir, filter_);
    world_.convexSweepTest(&capsule_, At(from), At(to), cb);
    if (!cb.hasHit()) return false;
    hit->distance = static_cast<float>(cb.m_closestHitFraction) * length;
    hit->normal = cb.m_hitNormalWorld;
    hit->point = cb.m_hitPointWorld;
    return true;
  }

  // Whether the capsule can stand where the sweep touched: on walkable ground, or on an edge
  // no higher than `support_top` with a walkable top just beyond it (a step being climbed,
  // which the round bottom meets at a steep angle). A steep slope is no step, however low.
  bool Supports(const SweepHit& hit, const SlideRules& rules) const {
    if (hit.normal.y() >= rules.walkable_y) return true;
    if (hit.point.y() > rules.support_top) return false;
    btVector3 into(-hit.normal.x(), 0, -hit.normal.z());
    if (into.length2() < 1e-8f) return false;
    into.normalize();
    const btVector3 above = hit.point + into * kEdgeProbeInset;
    const btVector3 from(above.x(), rules.support_top + skin_, above.z());
    const btVector3 to(above.x(), hit.point.y() - kEdgeProbeInset, above.z());
    RayHit top;
    return NearestRayHit(world_, from, to, filter_, &top) && top.normal.y() >= rules.walkable_y;
  }

  struct SlideResult {
    float highest_wall = -INFINITY;  // the highest steep contact met with `flatten_steep`
    bool slipped = false;            // with `stop_on_support`: met a surface it cannot stand on
  };

  // Moves the capsule centre `pos` by `motion`, sliding along what it meets and keeping a gap
  // of the skin width to it.
  SlideResult Slide(btVector3& pos, btVector3 motion, const SlideRules& rules) {
    SlideResult result;
    btVector3 planes[3];
    int plane_count = 0;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float len = static_cast<float>(motion.length());
      if (len < kMinMove) break;
      const btVector3 dir = motion / len;
      SweepHit hit;
      // Looks one skin width further, so a surface within the skin stops the capsule where the
      // gap is right instead of letting it creep closer frame by frame.
      if (!Sweep(pos, dir, len + skin_, &hit)) {
        pos += motion;
        break;
      }
      btVector3 n = hit.normal;
      if (rules.flatten_steep && n.y() < rules.walkable_y) {
        const btVector3 flat(n.x(), 0, n.z());
        if (flat.length2() > 1e-8f) n = flat.normalized();
        result.highest_wall = std::max(result.highest_wall, static_cast<float>(hit.point.y()));
      }
      const float travel = std::min(hit.distance, len);
      if (rules.stop_on_support) {
        // Landing keeps the gap straight below: pushed out along the normal of an edge it
        // rests on, the capsule would lose more ground than a slow walk gains each frame.
        pos += dir * std::min(hit.distance - skin_, len);
      } else {
        pos += dir * travel;
        const float gap = (hit.distance - travel) * static_cast<float>(-dir.dot(n));
        if (gap < skin_) pos += n * (skin_ - gap);
      }
      if (hit.distance >= len) break;
      if (rules.stop_on_support) {
        if (Supports(hit, rules)) break;
        result.slipped = true;
      }

      btVector3 rest = dir * (len - travel);
      rest -= n * rest.dot(n);
      // Two surfaces in the way (a corner or a crease): keep only the motion along both.
      bool stuck = false;
      for (int p = 0; p < plane_count; ++p) {
        if (rest.dot(planes[p]) >= -1e-6f) continue;
        btVector3 crease = planes[p].cross(n);
        if (plane_count >= 2 || crease.length2() < 1e-8f) {
          stuck = true;
          break;
        }
        crease.normalize();
        rest = crease * rest.dot(crease);
        break;
      }
      if (stuck) break;
      if (plane_count < 3) planes[plane_count++] = n;
      motion = rest;
    }
    return result;
  }

  // Pushes the capsule out of whatever it overlaps.
  void Depenetrate(btVector3& pos) {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      btCollisionObject probe;
      probe.setCollisionShape(&capsule_);
      probe.setWorldTransform(At(pos));
      DeepestContact cb(&probe, filter_);
      world_.contactTest(&probe, cb);
      if (cb.deepest < 1e-4f || cb.push.length2() < 1e-8f) return;
      pos += cb.push.normalized() * (cb.deepest + skin_);
    }
  }

 private:
  static btTransform At(const btVector3& p) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(p);
    return t;
  }

  btCollisionWorld& world_;
  const QueryFilter& filter_;
  btCapsuleShape capsule_;
  float skin_;
};

}  // namespace

void CharacterController::OnCreate() {
  if (capsule_) return;
  Collider& c = gameObject().AddComponentWith<Collider>([&](Collider& col) {
    col.shape = Collider::Shape::Capsule;
    col.radius = radius;
    col.height = height;
    col.center = Vec3(0, height * 0.5f, 0);
    col.isTrigger = false;
  });
  capsule_ = Ref<Collider>(&c);
}

Vec3 CharacterController::Move(const Vec3& delta) {
  velocity_ = Vec3(0, 0, 0);
  if (!IsActiveAndEnabled() || !IsFinite(delta)) return Vec3(0, 0, 0);
  if (Collider* c = capsule_.get()) {
    // The collider follows the controller's settings.
    const Vec3 center(0, height * 0.5f, 0);
    if (c->radius != radius || c->height != height || c->center != center) {
      c->radius = radius;
      c->height = height;
      c->center = center;
      c->ShapeChanged();
    }
  }
  PhysicsWorld::Impl& w = *engine().physics().impl_;
  w.SyncMoved();

  Transform& t = transform();
  const Vec3 start = t.position();
  ShapeParams params;
  params.shape = Collider::Shape::Capsule;
  params.radius = radius;
  params.height = height;
  const ShapeDims dims = ScaledDims(params, t.lossyScale());
  const float half_height = dims.half_segment + dims.radius;
  const float skin = std::max(skinWidth, 1e-4f);
  const float walkable_y = std::cos(glm::radians(std::clamp(slopeLimit, 0.f, 90.f))) - 1e-4f;

  QueryFilter filter;
  filter.layer_mask = collisionMask;
  filter.ignore_object = &gameObject();
  filter.ignore_descendants = true;
  Mover mover(w.world, filter, dims.radius, dims.half_segment, skin);

  btVector3 pos = ToBt(start) + btVector3(0, half_height, 0);
  mover.Depenetrate(pos);

  const btVector3 side(delta.x, 0, delta.z);
  const bool walking = side.length2() > 1e-12f;
  const float up = std::max(delta.y, 0.f);
  const float down = std::max(-delta.y, 0.f);
  // Stepping up and snapping back down only for a character on the ground that is not jumping.
  const bool on_foot = grounded_ && delta.y <= 0 && walking;
  const float step = on_foot ? std::max(stepOffset, 0.f) : 0.f;

  SlideRules rising;
  rising.walkable_y = walkable_y;
  SlideRules walking_rules = rising;
  walking_rules.flatten_steep = true;
  SlideRules landing = rising;
  landing.stop_on_support = true;
  landing.support_top = start.y + std::max(stepOffset, 0.f) + skin;

  // Up (by the step height too), sideways, then down again. The plain move comes first; only
  // when a wall stops it does the character try to step up, and it keeps the step only when it
  // ends up higher. Returns false when the step met a wall too high for it or came down on an
  // edge too high to stand on.
  const btVector3 base = pos;
  auto attempt = [&](float step_height, btVector3& at, bool* met_wall) {
    at = base;
    float lifted = 0;
    if (up + step_height > 0) {
      const btScalar before = at.y();
      mover.Slide(at, btVector3(0, up + step_height, 0), rising);
      lifted = static_cast<float>(at.y() - before);
    }
    const float wall = walking ? mover.Slide(at, side, walking_rules).highest_wall : -INFINITY;
    *met_wall = wall > -INFINITY;
    if (step_height > 0 && wall > start.y + step_height + skin) return false;
    float drop = down + (step_height > 0 ? std::clamp(lifted, 0.f, step_height) : 0.f);
    if (on_foot) {
      // Walking down stairs or a slope: follow the ground down by up to the step offset, but
      // only when there is ground that close, so ledges are still fallen off.
      SweepHit below;
      const float reach = drop + step;
      if (mover.Sweep(at, btVector3(0, -1, 0), reach + skin, &below))
        drop = std::max(drop, std::min(below.distance, reach));
    }
    const bool slipped = drop > 0 && mover.Slide(at, btVector3(0, -drop, 0), landing).slipped;
    return !(slipped && step_height > 0);
  };
  bool met_wall = false;
  attempt(0, pos, &met_wall);
  if (met_wall && step > 0) {
    btVector3 stepped;
    bool ignored = false;
    if (attempt(step, stepped, &ignored) && stepped.y() > pos.y() + 1e-3f) pos = stepped;
  }
  mover.Depenetrate(pos);

  SweepHit ground;
  grounded_ =
      mover.Sweep(pos, btVector3(0, -1, 0), 2 * skin, &ground) && mover.Supports(ground, landing);

  const Vec3 end = ToVec3(pos) - Vec3(0, half_height, 0);
  t.SetPosition(end);
  const Vec3 moved = end - start;
  const float dt = engine().time().deltaTime;
  velocity_ = dt > 0 ? moved / dt : Vec3(0, 0, 0);
  return moved;
}

}  // namespace engine
