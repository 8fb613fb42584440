#include "game/gameplay/play_assists.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/npc_damage.h"
#include "kits/touch/haptics.h"
#include "kits/touch/look_tuning.h"
#include "platform/clips.h"
#include "session/marks_palette.h"
#include "session/player_options.h"
#include "survival/player_event_handler.h"

namespace game {

namespace {

constexpr float kAimReach = 80.f;     // metres the aim point reaches
constexpr float kMarkReach = 35.f;    // creatures nearer than this are marked
constexpr double kSearchEvery = 0.5;  // seconds between looks for creatures
constexpr size_t kMarks = 8;

// Where the view's owner is (its body is not in the way of its own aim).
const engine::GameObject* Viewer(const engine::Camera& cam) {
  const engine::GameObject* o = &cam.gameObject();
  for (const engine::GameObject* p = o; p; p = p->parent())
    if (p->tag == "Player") return p;
  return o;
}

fps::NpcDamage* CreatureOf(engine::GameObject* o) {
  for (; o; o = o->parent())
    if (auto* d = o->GetComponent<fps::NpcDamage>()) return d;
  return nullptr;
}

float HealthShare(engine::Engine& e) {
  for (PlayerEventHandler* hub : e.FindObjectsOfType<PlayerEventHandler>())
    return hub->Health.Get();
  for (fps::FirstPersonPlayer* p : e.live<fps::FirstPersonPlayer>().items()) return p->hitPoints;
  return -1;
}

}  // namespace

void PlayAssists::OnUpdate() {
  const bool playing = engine().timeScale() > 0 && !engine().input().blocked();
  Aim(playing);
  Rumble();
  Marks(playing);
}

void PlayAssists::OnDisable() {
  Let(false);
  touch::Look().assist = 1.f;
  on_creature_ = false;
}

void PlayAssists::Let(bool fire) {
  if (fire == firing_) return;
  firing_ = fire;
  engine().input().QueueAction(engine::actions::kFire, fire);
}

void PlayAssists::Aim(bool playing) {
  const PlayerOptions& o = player_options::Current();
  on_creature_ = false;
  engine::Camera* cam = engine::Camera::Main();
  if (playing && cam && (o.aimAssist || o.autoFire)) {
    engine::PhysicsWorld::RayOptions ray;
    ray.ignore = Viewer(*cam);
    engine::RaycastHit hit;
    if (engine().physics().Raycast(cam->transform().position(), cam->transform().forward(),
                                   kAimReach, &hit, ray))
      if (fps::NpcDamage* creature = CreatureOf(hit.object())) on_creature_ = creature->IsAlive();
  }
  touch::Look().assist = on_creature_ && o.aimAssist ? kAimAssistSlowdown : 1.f;
  Let(on_creature_ && o.autoFire);
}

void PlayAssists::Rumble() {
  engine::Engine& e = engine();
  const bool on = player_options::Current().vibration;
  // Damage: the player's health fell since the last frame.
  const float health = HealthShare(e);
  if (on && last_health_ >= 0 && health >= 0 && health < last_health_ - 0.5f)
    touch::Haptics::Request(std::clamp((last_health_ - health) / 40.f, 0.3f, 1.f), 0.25f);
  last_health_ = health;
  // Hits: a creature's hurt sound started since the last frame.
  const engine::Audio& audio = e.audio();
  if (seen_plays_ < 0) seen_plays_ = audio.plays();
  const long long fresh = std::min<long long>(audio.plays() - seen_plays_,
                                              static_cast<long long>(audio.history().size()));
  seen_plays_ = audio.plays();
  if (!on) return;
  const auto& history = audio.history();
  for (auto it = history.end() - fresh; it != history.end(); ++it)
    if (it->clip == platform::clips::kHit || it->clip.ends_with("_hurt")) {
      touch::Haptics::Request(0.35f, 0.08f);
      break;
    }
}

void PlayAssists::Marks(bool playing) {
  engine::Engine& e = engine();
  engine::Camera* cam = engine::Camera::Main();
  if (e.time().unscaledTime >= next_search_) {
    next_search_ = e.time().unscaledTime + kSearchEvery;
    creatures_.clear();
    for (fps::NpcDamage* d : e.FindObjectsOfType<fps::NpcDamage>())
      if (d->IsAlive()) creatures_.emplace_back(*d);
  }
  const marks::Style style = marks::Creature(player_options::Current().colourSafe);
  size_t used = 0;
  if (playing && cam) {
    const engine::Screen& s = e.screen();
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const engine::Vec3 eye = cam->transform().position();
    const engine::Quat to_view = glm::inverse(cam->transform().rotation());
    const float t = std::tan(glm::radians(cam->VerticalFieldOfView(W / std::max(H, 1.f))) / 2);
    engine::PhysicsWorld::RayOptions ray;
    ray.ignore = Viewer(*cam);
    for (const auto& ref : creatures_) {
      if (used == creatureMarks.size() || used == kMarks) break;
      fps::NpcDamage* d = ref.get();
      if (!d || !d->IsAlive()) continue;
      const engine::Vec3 head = d->transform().position() + engine::Vec3{0, 2.3f, 0};
      const engine::Vec3 v = to_view * (head - eye);
      const float dist = glm::length(head - eye);
      if (v.z < 0.5f || dist > kMarkReach) continue;
      const float x = (v.x / (v.z * t * W / H) + 1) / 2 * W;
      const float y = (1 - v.y / (v.z * t)) / 2 * H;
      if (x < 0 || x > W || y < 0 || y > H) continue;
      // Only what the player could see: a wall between hides the mark.
      engine::RaycastHit hit;
      const engine::Vec3 aim = d->transform().position() + engine::Vec3{0, 1.2f, 0};
      if (e.physics().Raycast(eye, aim - eye, glm::length(aim - eye), &hit, ray) &&
          CreatureOf(hit.object()) != d)
        continue;
      const float u = H / 100.f;  // the HUD's unit: a hundredth of the screen's height
      engine::UiImage& mark = *creatureMarks[used++];
      mark.sprite = style.sprite;
      mark.color = style.color;
      const float w = style.width * u, h = style.height * u;
      mark.rect = {(x - w / 2) / W, (y - h / 2) / H, w / W, h / H};
      mark.gameObject().SetActive(true);
    }
  }
  for (size_t i = used; i < creatureMarks.size(); ++i)
    if (creatureMarks[i]->gameObject().activeSelf())
      creatureMarks[i]->gameObject().SetActive(false);
}

PlayAssists& AddPlayAssists(engine::Scene& scene) {
  auto& root = scene.CreateObject("PlayAssists");
  // Marks show over play and never take a tap from the touch controls or the view.
  root.AddComponentWith<engine::CanvasGroup>(
      [](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  auto& assists = root.AddComponent<PlayAssists>();
  for (size_t i = 0; i < kMarks; ++i) {
    auto& o = scene.CreateObject("CreatureMark[" + std::to_string(i) + "]", &root);
    auto& image = o.AddComponent<engine::UiImage>();
    image.order = 5;
    assists.creatureMarks.push_back(&image);
    o.SetActive(false);
  }
  return assists;
}

}  // namespace game
