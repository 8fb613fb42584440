#pragma once
// What the player's options add to play: aim assist (the view turns slower while the aim point
// is on a living creature), auto-fire (Fire is held while it rests on one), rumble on hits and
// on damage, and a mark over each creature in sight, in the palette the player chose.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
}  // namespace engine

namespace fps {
class NpcDamage;
}

namespace game {

// The look speed aim assist leaves while the aim point is on a creature.
inline constexpr float kAimAssistSlowdown = 0.55f;

class PlayAssists : public engine::Component {
 public:
  std::vector<engine::UiImage*> creatureMarks;  // a pool, drawn over the creatures in sight

  void OnUpdate() override;
  void OnDisable() override;
  bool aimOnCreature() const { return on_creature_; }

 private:
  void Aim(bool playing);
  void Rumble();
  void Marks(bool playing);
  void Let(bool fire);

  bool on_creature_ = false;
  bool firing_ = false;
  float last_health_ = -1;
  long long seen_plays_ = -1;
  double next_search_ = 0;
  std::vector<engine::Ref<fps::NpcDamage>> creatures_;
};

PlayAssists& AddPlayAssists(engine::Scene& scene);

}  // namespace game
