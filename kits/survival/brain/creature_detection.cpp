#include "kits/survival/brain/creature_detection.h"

#include <algorithm>
#include <cmath>

#include "engine/damageable.h"
#include "engine/engine.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/target_roster.h"

namespace survival {

namespace {

// `o` is `root` or hangs below it.
bool Within(const engine::GameObject* o, const engine::GameObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

void CreatureDetection::OnStart() {
  brain_ = gameObject().GetComponent<CreatureBrain>();
  next_noise_ = engine().noises().nextSerial();
}

bool CreatureDetection::Alive(const engine::GameObject& o) const {
  if (o.IsDestroyed() || o.IsDestroyPending() || !o.activeInHierarchy()) return false;
  // The vitals of the target looked at last are remembered (a hunt has one target, looked at
  // several times a frame by every creature), until its components change.
  VitalsMemo& m = vitals_memo_;
  if (m.object.get() != &o || m.components != o.components().size() ||
      (m.vitals && !m.component.get())) {
    m = VitalsMemo{};
    m.object = const_cast<engine::GameObject*>(&o);
    m.components = o.components().size();
    for (const auto& c : o.components()) {
      const auto* d = dynamic_cast<const engine::Damageable*>(c.get());
      if (d && !c->IsDestroyed()) {
        m.vitals = d;
        m.component = engine::Ref<engine::Component>(c);
        break;
      }
    }
  }
  return !m.vitals || m.vitals->IsAlive();
}

bool CreatureDetection::IsTarget(const engine::GameObject& object) const {
  return std::any_of(tracked_.begin(), tracked_.end(),
                     [&](const Tracked& t) { return t.object.get() == &object; });
}

std::vector<engine::GameObject*> CreatureDetection::Targets() const {
  std::vector<engine::GameObject*> out;
  for (const Tracked& t : tracked_)
    if (engine::GameObject* o = t.object.get()) out.push_back(o);
  return out;
}

engine::Transform* CreatureDetection::RandomTarget() {
  if (tracked_.empty()) return nullptr;
  const int i = engine().random().Range(0, static_cast<int>(tracked_.size()));
  engine::GameObject* o = tracked_[static_cast<size_t>(i)].object.get();
  return o ? &o->transform() : nullptr;
}

void CreatureDetection::Refresh(engine::GameObject& target) {
  const double now = engine().time().time;
  for (Tracked& t : tracked_)
    if (t.object.get() == &target) {
      t.last_noticed = now;
      return;
    }
  tracked_.push_back({engine::Ref<engine::GameObject>(&target), now});
}

void CreatureDetection::Notice(engine::GameObject& target) {
  if (target.tag != m_TargetTag || !Alive(target)) return;
  Refresh(target);
  TellBrain();
}

void CreatureDetection::Forget() {
  const double now = engine().time().time;
  const engine::Vec3 here = transform().position();
  std::erase_if(tracked_, [&](const Tracked& t) {
    const engine::GameObject* o = t.object.get();
    return !o || !Alive(*o) || now - t.last_noticed > m_ForgetTime ||
           glm::distance(o->transform().position(), here) > m_LoseRange;
  });
}

void CreatureDetection::Hear() {
  const auto& noises = engine().noises().noises();
  const engine::Vec3 ears = transform().position() + engine::Vec3{0, m_EyeHeight, 0};
  for (const engine::Noise& n : noises) {
    if (n.serial < next_noise_) continue;
    if (glm::distance(n.position, ears) > std::min(n.range, m_HearingRange)) continue;
    const engine::GameObject* source = n.source.get();
    for (const auto& c : candidates_) {
      engine::GameObject* target = c.get();
      if (target && Within(source, *target) && Alive(*target)) Refresh(*target);
    }
  }
  next_noise_ = engine().noises().nextSerial();
}

bool CreatureDetection::CanSee(engine::GameObject& target, bool known) {
  const engine::Vec3 eyes = transform().position() + engine::Vec3{0, m_EyeHeight, 0};
  const engine::Vec3 aim = target.transform().position() + engine::Vec3{0, m_TargetHeight, 0};
  const engine::Vec3 to = aim - eyes;
  const float distance = glm::length(to);
  if (distance > m_SightRange) return false;
  if (distance < 1e-4f) return true;
  // A target already noticed is followed all round; a new one must be in front.
  if (!known) {
    const engine::Vec3 flat_to{to.x, 0, to.z};
    const engine::Vec3 fwd = transform().forward();
    const engine::Vec3 flat_fwd{fwd.x, 0, fwd.z};
    if (glm::length(flat_to) > 1e-4f && glm::length(flat_fwd) > 1e-4f) {
      const float cos_angle = glm::dot(glm::normalize(flat_to), glm::normalize(flat_fwd));
      if (cos_angle < std::cos(glm::radians(m_SightAngle * 0.5f))) return false;
    }
  }
  ++rays_;
  engine::RaycastHit hit;
  engine::PhysicsWorld::RayOptions options;
  options.layerMask = m_SightMask;
  options.ignore = &gameObject();
  if (!engine().physics().Raycast(eyes, to, distance, &hit, options)) return true;
  return Within(hit.object(), target);
}

void CreatureDetection::Look() {
  if (candidates_.empty()) return;
  // One look a frame, at the next candidate in turn.
  look_next_ %= candidates_.size();
  engine::GameObject* target = candidates_[look_next_].get();
  ++look_next_;
  if (!target || !Alive(*target)) return;
  if (CanSee(*target, IsTarget(*target))) Refresh(*target);
}

void CreatureDetection::TellBrain() {
  if (CreatureBrain* brain = brain_.get()) brain->SetState(facts::kPlayerInSight, HasTarget());
}

void CreatureDetection::OnUpdate() {
  // The scene's creatures share one search for their targets an interval; the list is copied
  // only when a search ran.
  TargetRoster& roster = TargetRoster::Of(engine());
  const auto& tagged = roster.Tagged(m_TargetTag, m_TargetRefreshInterval);
  if (roster.searches() != roster_searches_) {
    roster_searches_ = roster.searches();
    candidates_.clear();
    for (const auto& o : tagged)
      if (o.get() != &gameObject()) candidates_.push_back(o);
  }
  Hear();
  Look();
  Forget();
  TellBrain();
}

}  // namespace survival
