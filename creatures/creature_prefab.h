#pragma once
// Creatures built from their description, for scene builders and templates:
//
//   <Name>     tag "NPC", layer fps::kNpcLayer: a capsule Collider, NavMeshAgent, EntityEventHub,
//              EntityVitals, CreatureDamage (the kit's NpcDamage), AIAnimator, AudioSource,
//              CreatureAnimation, CreatureMovement, CreatureDetection, CreatureSettings,
//              CreatureBrain, and the Animator of its body
//     <bones>  the body's bones with their parts (engine::BuildBody)
//
// The brain hunts (goal "Player Attacked": Chase, then the attack), roams while nothing is in
// sight (wander and idle) and, for kinds that flee, runs once when badly hurt.
#include <memory>

#include "creatures/creature_description.h"
#include "engine/scene.h"

namespace engine {
class GameObject;
}

// The goals every creature's brain weighs, by priority.
inline constexpr int kFleeGoalPriority = 20;
inline constexpr int kHuntGoalPriority = 10;
inline constexpr int kRoamGoalPriority = 1;

engine::GameObject& BuildCreature(engine::Scene& scene,
                                  std::shared_ptr<const CreatureDescription> description);
// A template for AIGroup, CannibalResetter and Scene::Instantiate; the brain's goals and action
// assets are made once here, and every creature's brain copies the actions.
engine::Prefab CreaturePrefab(std::shared_ptr<const CreatureDescription> description);
