#pragma once
// What a creature has noticed. Targets are the active objects tagged m_TargetTag ("Player", the
// tag both kits give their players) that are alive (an engine::Damageable on them, when they
// carry one, says so). A target is noticed when it is seen (within m_SightRange and the cone of
// m_SightAngle, with a clear line of sight from the eyes) or heard (a noise it made within
// m_HearingRange and the noise's own range). It stays noticed while it is alive, within
// m_LoseRange and seen or heard again within m_ForgetTime.
//
// One line-of-sight ray a frame at most: the creature looks at the targets in turn. The brain's
// fact "Player in sight" follows has-target.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace engine {
class Damageable;
}

namespace survival {

class CreatureBrain;

class CreatureDetection : public engine::Component {
 public:
  std::string m_TargetTag = "Player";
  float m_SightRange = 25.f;
  float m_SightAngle = 140.f;  // the whole cone, degrees
  float m_EyeHeight = 1.6f;
  float m_TargetHeight = 1.f;  // where on a target the eyes look, above its feet
  float m_HearingRange = 40.f;
  float m_LoseRange = 35.f;
  float m_ForgetTime = 8.f;
  // What blocks the view: every layer but "ignore ray cast".
  uint32_t m_SightMask = engine::kAllLayers & ~engine::LayerBit(2);
  // How often the list of tagged objects is gathered again (for all the scene's creatures at
  // once: TargetRoster).
  float m_TargetRefreshInterval = 0.5f;
  // The last target a chase went after.
  engine::Ref<engine::GameObject> m_LastChasedTarget;

  void OnStart() override;
  void OnUpdate() override;

  bool HasTarget() const { return !tracked_.empty(); }
  // A uniformly random noticed target (engine random), or null.
  engine::Transform* RandomTarget();
  std::vector<engine::GameObject*> Targets() const;
  bool IsTarget(const engine::GameObject& object) const;
  engine::GameObject* LastChasedTarget() const { return m_LastChasedTarget.get(); }
  void SetLastChasedTarget(engine::GameObject* target) { m_LastChasedTarget = target; }
  // Notices a target at once (being hit by it, say); ignored unless it is a live target.
  void Notice(engine::GameObject& target);
  // Rays cast so far (for tests and benchmarks).
  uint64_t raysCast() const { return rays_; }

 private:
  struct Tracked {
    engine::Ref<engine::GameObject> object;
    double last_noticed = 0;
  };
  bool Alive(const engine::GameObject& o) const;
  bool CanSee(engine::GameObject& target, bool known);
  void Refresh(engine::GameObject& target);
  void Forget();
  void Hear();
  void Look();
  void TellBrain();

  struct VitalsMemo {
    engine::Ref<engine::GameObject> object;
    size_t components = 0;
    const engine::Damageable* vitals = nullptr;
    engine::Ref<engine::Component> component;  // the one that is `vitals`
  };

  std::vector<Tracked> tracked_;
  mutable VitalsMemo vitals_memo_;
  uint64_t roster_searches_ = ~uint64_t{0};
  std::vector<engine::Ref<engine::GameObject>> candidates_;
  size_t look_next_ = 0;
  uint64_t next_noise_ = 0;
  uint64_t rays_ = 0;
  engine::Ref<CreatureBrain> brain_;
};

}  // namespace survival
