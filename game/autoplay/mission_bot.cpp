#include "game/autoplay/mission_bot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "game/autoplay/combat_bot.h"
#include "game/autoplay/survivor_bot.h"
#include "game/autoplay/taps.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/npc_damage.h"
#include "mission/finish_point.h"

namespace game {

namespace {

// A player reads a message for a moment before tapping it away.
constexpr float kReadSeconds = 0.75f;
// The most the view turns in one frame, in degrees; within kWalkCone of the target it walks.
constexpr float kTurnPerFrame = 6.f;
constexpr float kWalkCone = 35.f;
// How fast it looks around while there is nothing to go for.
constexpr float kScanPerFrame = 1.5f;
// Without this much progress in kStuckSeconds the bot sidesteps for kSidestepSeconds.
constexpr float kStuckMetres = 0.6f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kSidestepSeconds = 1.f;
// An action's tap takes two frames; the bot leaves a few more before it taps again.
constexpr unsigned long long kTapRepeatFrames = 10;
// Tutorial acknowledge buttons are looked for as ShowInstruction(1), (2), ... up to this many.
constexpr int kMaxMessages = 32;

float Heading(const engine::Vec3& v) {
  return glm::degrees(std::atan2(v.x, v.z));
}

float WrapDegrees(float a) {
  while (a > 180.f) a -= 360.f;
  while (a <= -180.f) a += 360.f;
  return a;
}

// The glowing beacon of the objective that is up, if any.
engine::GameObject* ActiveFinishPoint(engine::Engine& engine) {
  const std::vector<FinishPoint*> points = engine.FindObjectsOfType<FinishPoint>();
  return points.empty() ? nullptr : &points.front()->gameObject();
}

// The nearest creature still standing, to bring within reach of the combat bot.
engine::GameObject* NearestCreature(engine::Engine& engine, const engine::Vec3& from) {
  engine::GameObject* best = nullptr;
  float best_distance = 0;
  for (fps::NpcDamage* npc : engine.FindObjectsOfType<fps::NpcDamage>()) {
    if (npc->dead()) continue;
    const float d = glm::length(npc->transform().position() - from);
    if (!best || d < best_distance) {
      best = &npc->gameObject();
      best_distance = d;
    }
  }
  return best;
}

}  // namespace

struct MissionBot::State {
  double message_seen_at = -1;  // game time the current tutorial message appeared
  std::string message;          // its button
  engine::Vec3 last_position{0, 0, 0};
  double progress_checked_at = 0;
  double sidestep_until = -1;
  float sidestep_direction = 1;
  engine::GameObject* target = nullptr;
  unsigned long long pause_frame = 0;
};

MissionBot::MissionBot()
    : combat_(std::make_unique<CombatBot>()),
      survivor_(std::make_unique<SurvivorBot>()),
      state_(std::make_unique<State>()) {}
MissionBot::~MissionBot() = default;

void MissionBot::BeforeFrame(engine::Engine& engine) {
  if (outcome_) return;
  State& s = *state_;
  engine::Input& input = engine.input();

  // The result is what the player sees on the dialog.
  if (engine.Find("LevelComplete") || engine.Find("FinalComplete")) {
    input.SetMove({0, 0});
    outcome_ = true;
    return;
  }
  if (engine.Find("LevelFailed")) {
    input.SetMove({0, 0});
    outcome_ = false;
    return;
  }

  // An advertisement covers the screen: close it as soon as it lets us; a consent question is
  // answered no.
  if (Tap(engine, "CloseAd") || Tap(engine, "ConsentDecline") || input.blocked()) return;
  // Nobody meant to pause: carry on. The kit's own pause (its in-game menu) goes as it came,
  // with the Pause action.
  if (engine.Find("PauseMenu") && Tap(engine, "ResumeGame")) return;
  if (engine::GameObject* p = engine.FindWithTag("Player"))
    if (auto* vitals = p->GetComponent<fps::FirstPersonPlayer>(); vitals && vitals->paused) {
      const unsigned long long frame = engine.time().frameCount;
      if (frame >= s.pause_frame + kTapRepeatFrames) {
        input.QueueActionTap(engine::actions::kPause);
        s.pause_frame = frame;
      }
      return;
    }

  // Tutorial messages: read, then acknowledge.
  std::string message;
  for (int k = 1; k <= kMaxMessages && message.empty(); ++k) {
    const std::string name = "ShowInstruction(" + std::to_string(k) + ")";
    if (Tappable(engine, name)) message = name;
  }
  const double now = engine.time().time;
  if (!message.empty()) {
    input.SetMove({0, 0});
    if (message != s.message) {
      s.message = message;
      s.message_seen_at = now;
    }
    if (now - s.message_seen_at >= kReadSeconds) Tap(engine, message);
    return;
  }
  s.message.clear();

  // A survivor plays its own way.
  if (survivor_->BeforeFrame(engine)) return;

  // Enemies in reach are the combat bot's; it has the input while it engages.
  if (combat_->BeforeFrame(engine)) return;

  engine::GameObject* player = engine.FindWithTag("Player");
  if (!player) {
    input.SetMove({0, 0});
    return;
  }
  const engine::Vec3 position = player->transform().position();
  engine::GameObject* target = ActiveFinishPoint(engine);
  if (!target) target = NearestCreature(engine, position);
  if (!target) {
    // Nothing to go for: look around, as a player would, for what comes next.
    input.SetMove({0, 0});
    input.AddLook({kScanPerFrame, 0});
    return;
  }
  if (target != s.target) {
    s.target = target;
    s.last_position = position;
    s.progress_checked_at = now;
    s.sidestep_until = -1;
  }

  engine::Vec3 to = target->transform().position() - position;
  to.y = 0;
  if (glm::length(to) < 0.2f) {
    // Standing on the beacon; step forward so the volume notices the walk-in.
    input.SetMove({0, 1});
    return;
  }
  engine::Vec3 forward = player->transform().forward();
  forward.y = 0;
  const float error = WrapDegrees(Heading(to) - Heading(forward));
  input.AddLook({std::clamp(error, -kTurnPerFrame, kTurnPerFrame), 0});

  if (now < s.sidestep_until) {
    input.SetMove({s.sidestep_direction, 0.5f});
    return;
  }
  if (now - s.progress_checked_at >= kStuckSeconds) {
    const engine::Vec3 moved = position - s.last_position;
    const bool stuck = std::abs(error) < kWalkCone && glm::length(moved) < kStuckMetres;
    s.last_position = position;
    s.progress_checked_at = now;
    if (stuck) {
      s.sidestep_until = now + kSidestepSeconds;
      s.sidestep_direction = -s.sidestep_direction;
      return;
    }
  }
  input.SetMove({0, std::abs(error) < kWalkCone ? 1.f : 0.f});
}

}  // namespace game
