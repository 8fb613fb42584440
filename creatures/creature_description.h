#pragma once
// One kind of creature as its content describes it (content/creatures/kinds/): its body and
// animation, health, gait, senses, blow (and leap), roaming, fleeing and voice. Plain data; the
// game reads it and CreaturePrefab (creature_prefab.h) builds creatures from it.
#include <memory>
#include <string>
#include <vector>

#include "engine/animated_body.h"
#include "engine/animation.h"
#include "engine/math.h"

struct CreatureSounds {
  std::vector<std::string> InitialScream;  // as a chase starts from afar
  std::vector<std::string> Scream;         // again and again while it runs
  std::vector<std::string> Attack;         // with each blow
  std::vector<std::string> Leap;           // as it jumps
  std::vector<std::string> Hurt;           // hit and still alive
  std::vector<std::string> Death;
  engine::Vec2 Volume{0.8f, 1.f};
};

struct CreatureDescription {
  std::string Name = "Creature";
  engine::BodyDescription Body;
  std::shared_ptr<const engine::AnimatorController> Controller;  // none: no animation
  float Health = 100;

  // Gait, on the navigation agent.
  float WalkSpeed = 1.6f;
  float RunSpeed = 4.5f;
  float Acceleration = 12.f;
  float AngularSpeed = 540.f;
  float StoppingDistance = 1.7f;  // the chase ends this close to its target
  float Radius = 0.4f;            // of the agent and the body's capsule
  float Height = 1.8f;

  // Senses.
  float SightRange = 28.f;
  float SightAngle = 140.f;
  float HearingRange = 40.f;
  float LoseRange = 40.f;
  float ForgetTime = 10.f;
  float EyeHeight = 1.6f;

  // The blow, and the leap of those that leap (LeapRange 0: they do not).
  float AttackDamage = 10.f;
  float AttackReach = 2.2f;
  float AttackHitDelay = 0.35f;
  float AttackDuration = 0.9f;
  float LeapRange = 0.f;
  float LeapSpeed = 10.f;
  float LeapHeight = 1.2f;

  // With nothing in sight.
  float WanderRadius = 12.f;
  float ScentChance = 0.35f;  // share of walks that head for the living
  float ScentRadius = 10.f;
  engine::Vec2 RestTime{2.f, 6.f};
  engine::Vec2 IdleTime{1.5f, 4.f};

  // Hurt below this share of its health it runs once (0: it never flees).
  float FleeHealthShare = 0.f;
  float FleeDistance = 14.f;

  engine::Vec2 ScreamInterval{0.7f, 1.2f};
  CreatureSounds Sounds;

  // After death: the body lies this long before it goes.
  float DeathSeconds = 1.2f;
  float RemoveBodyDelay = 4.f;
};
