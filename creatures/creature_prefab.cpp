#include "creatures/creature_prefab.h"

#include <vector>

#include "creatures/ai_animator.h"
#include "creatures/chase.h"
#include "creatures/creature_damage.h"
#include "engine/animated_body.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/hit_flash.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "kits/fps/layers.h"
#include "kits/survival/brain/attack_action.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/flee_action.h"
#include "kits/survival/brain/roam_actions.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/vitals/entity_vitals.h"

namespace {

using Actions = std::vector<std::shared_ptr<const survival::BrainAction>>;
using Goals = std::vector<std::shared_ptr<const survival::BrainGoal>>;

survival::CreatureSoundBank Bank(const std::vector<std::string>& clips, const CreatureSounds& s) {
  survival::CreatureSoundBank bank;
  bank.m_Clips = clips;
  bank.m_VolumeRange = s.Volume;
  return bank;
}

std::shared_ptr<survival::BrainGoal> Goal(const char* name, int priority, const char* fact) {
  auto g = std::make_shared<survival::BrainGoal>();
  g->name = name;
  g->priority = priority;
  g->desiredState.Set(fact, true);
  return g;
}

Goals MakeGoals(const CreatureDescription& d) {
  Goals goals;
  if (d.FleeHealthShare > 0) {
    auto flee = std::make_shared<survival::FleeGoal>();
    flee->priority = kFleeGoalPriority;
    flee->m_HealthShare = d.FleeHealthShare;
    goals.push_back(flee);
  }
  goals.push_back(Goal("Hunt", kHuntGoalPriority, survival::facts::kPlayerAttacked));
  goals.push_back(Goal("Roam", kRoamGoalPriority, survival::facts::kRoamed));
  return goals;
}

Actions MakeActions(const CreatureDescription& d) {
  Actions actions;
  auto chase = std::make_shared<Chase>();
  chase->name = "Chase";
  chase->m_InitialScreamAudio = Bank(d.Sounds.InitialScream, d.Sounds);
  chase->m_ScreamingAudio = Bank(d.Sounds.Scream, d.Sounds);
  chase->m_ScreamInterval = d.ScreamInterval;
  actions.push_back(chase);

  auto attack = std::make_shared<survival::AttackAction>();
  attack->name = "Attack";
  attack->m_Damage = d.AttackDamage;
  attack->m_Reach = d.AttackReach;
  attack->m_HitDelay = d.AttackHitDelay;
  attack->m_Duration = d.AttackDuration;
  attack->m_LeapRange = d.LeapRange;
  attack->m_LeapSpeed = d.LeapSpeed;
  attack->m_LeapHeight = d.LeapHeight;
  attack->m_AttackAudio = Bank(d.Sounds.Attack, d.Sounds);
  attack->m_LeapAudio = Bank(d.Sounds.Leap.empty() ? d.Sounds.Attack : d.Sounds.Leap, d.Sounds);
  actions.push_back(attack);

  auto wander = std::make_shared<survival::WanderAction>();
  wander->name = "Wander";
  wander->m_Radius = d.WanderRadius;
  wander->m_ScentChance = d.ScentChance;
  wander->m_ScentRadius = d.ScentRadius;
  wander->m_RestTime = d.RestTime;
  actions.push_back(wander);

  auto idle = std::make_shared<survival::IdleAction>();
  idle->name = "Idle";
  idle->m_Duration = d.IdleTime;
  actions.push_back(idle);

  if (d.FleeHealthShare > 0) {
    auto flee = std::make_shared<survival::FleeAction>();
    flee->name = "Flee";
    flee->m_Distance = d.FleeDistance;
    actions.push_back(flee);
  }
  return actions;
}

struct Brain {
  Actions actions;
  Goals goals;
};

Brain MakeBrain(const CreatureDescription& d) {
  return {MakeActions(d), MakeGoals(d)};
}

engine::GameObject& Build(engine::Scene& scene, const CreatureDescription& d, const Brain& brain) {
  engine::GameObject& root = scene.CreateObject(d.Name);
  root.tag = "NPC";
  root.layer = fps::kNpcLayer;
  root.AddComponentWith<engine::Collider>([&](engine::Collider& c) {
    c.shape = engine::Collider::Shape::Capsule;
    c.radius = d.Radius;
    c.height = d.Height;
    c.center = {0, d.Height / 2, 0};
  });
  root.AddComponentWith<engine::NavMeshAgent>([&](engine::NavMeshAgent& a) {
    a.speed = d.WalkSpeed;
    a.acceleration = d.Acceleration;
    a.angularSpeed = d.AngularSpeed;
    a.stoppingDistance = d.StoppingDistance;
    a.radius = d.Radius;
    a.height = d.Height;
  });
  root.AddComponentWith<survival_kit::EntityEventHub>(
      [&](survival_kit::EntityEventHub& hub) { hub.Health.SetAndDontUpdate(d.Health); });
  root.AddComponentWith<survival_kit::EntityVitals>(
      [&](survival_kit::EntityVitals& v) { v.maxHealth = d.Health; });
  auto& voice = root.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
    a.spatialBlend = 1;
    a.bus = platform::AudioBus::Effects;
  });
  root.AddComponentWith<CreatureDamage>([&](CreatureDamage& damage) {
    damage.hitPoints = d.Health;
    damage.audioSource = &voice;
    damage.hurtClip.clear();  // its own cries, from the hub's changes
    damage.toppleOnDeath = false;
    damage.fallSeconds = d.DeathSeconds;
    damage.removeBodyDelay = d.RemoveBodyDelay;
    damage.m_HurtAudio = Bank(d.Sounds.Hurt, d.Sounds);
    damage.m_DeathAudio = Bank(d.Sounds.Death, d.Sounds);
  });
  root.AddComponent<AIAnimator>();
  root.AddComponent<survival::CreatureAnimation>();
  root.AddComponentWith<survival::CreatureMovement>([&](survival::CreatureMovement& m) {
    m.m_WalkSpeed = d.WalkSpeed;
    m.m_RunSpeed = d.RunSpeed;
  });
  // Senses before the brain: the brain plans on what they noticed this frame.
  root.AddComponentWith<survival::CreatureDetection>([&](survival::CreatureDetection& s) {
    s.m_SightRange = d.SightRange;
    s.m_SightAngle = d.SightAngle;
    s.m_HearingRange = d.HearingRange;
    s.m_LoseRange = d.LoseRange;
    s.m_ForgetTime = d.ForgetTime;
    s.m_EyeHeight = d.EyeHeight;
  });
  root.AddComponent<survival::CreatureSettings>();
  root.AddComponentWith<survival::CreatureBrain>([&](survival::CreatureBrain& b) {
    b.m_Actions = brain.actions;
    b.m_Goals = brain.goals;
  });
  engine::BuildBody(root, d.Body, d.Controller);
  // The whole body lights up when struck, whichever weapon struck it.
  root.AddComponent<engine::HitFlash>();
  return root;
}

}  // namespace

engine::GameObject& BuildCreature(engine::Scene& scene,
                                  std::shared_ptr<const CreatureDescription> description) {
  return Build(scene, *description, MakeBrain(*description));
}

engine::Prefab CreaturePrefab(std::shared_ptr<const CreatureDescription> description) {
  auto brain = std::make_shared<const Brain>(MakeBrain(*description));
  return [description, brain](engine::Scene& scene) -> engine::GameObject& {
    return Build(scene, *description, *brain);
  };
}
