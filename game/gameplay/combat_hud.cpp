/*
 * Draws the fighting part of the HUD from the state of the active first-person player: health,
 * ammunition, sights, hit marks and a compass with the objective. BuildCombatHud creates the
 * widgets without positions, Layout places them on start and after a change of screen size, and
 * OnUpdate refreshes them each frame. Events such as hits and kills are found by comparing the
 * player's or weapon's counters and times with the last ones seen. The engine's screen effects are
 * shared state, so the component writes them while a player exists and clears them when there is
 * none or it is disabled.
 */
#include "game/gameplay/combat_hud.h"

#include "session/player_options.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/frontend/widgets.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/prefabs.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_unit.h"
#include "mission/finish_point.h"
#include "platform/clips.h"
#include "platform/settings_keys.h"
#include "session/marks_palette.h"

namespace game {

namespace ui = frontend_ui;

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec3;

// Above the world's widgets of the HUD (10), below the dialogs.
constexpr int kOrder = 12;
constexpr Color kBarBack{0.05f, 0.04f, 0.04f, 0.85f};
constexpr Color kHealthy{0.36f, 0.85f, 0.36f, 1};
constexpr Color kWounded{0.96f, 0.78f, 0.2f, 1};
constexpr Color kCritical{0.95f, 0.22f, 0.16f, 1};
constexpr Color kSight{1, 1, 1, 0.9f};
constexpr Color kHitWhite{1, 1, 1, 0.95f};
constexpr Color kKillRed{1.f, 0.25f, 0.2f, 1};
// Clockwise from north in steps of 45 degrees; UpdateCompass derives each mark's bearing from its
// index, so the order matters.
constexpr const char* kMarks[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// Brings an angle into the range from -180 up to but not including 180. For 270, fmod(450, 360) is
// 90 and the result is -90; for -190 the remainder is -10, lifted to 350, and the result is 170.
float Wrap(float degrees) {
  degrees = std::fmod(degrees + 180.f, 360.f);
  if (degrees < 0) degrees += 360.f;
  return degrees - 180.f;
}

// Compass bearing on the ground: 0 along +Z, 90 along +X, with height ignored.
float Heading(const Vec3& v) {
  return glm::degrees(std::atan2(v.x, v.z));
}

// The clamp is relied on by callers: the health bar passes a negative t once the share falls under
// a quarter, and gets the pure first colour.
Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Acts just on a change and tolerates an empty reference, so the update methods can call it every
// frame.
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get(); g && g->activeSelf() != on) g->SetActive(on);
}

template <class T>
void SetActive(const engine::Ref<T>& w, bool on) {
  if (T* t = w.get(); t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

// Skips players already marked for destruction, whose objects may still be listed. A null result
// makes OnUpdate hide the combat panels.
fps::FirstPersonPlayer* ActivePlayer(engine::Engine& engine) {
  for (fps::FirstPersonPlayer* p : engine.live<fps::FirstPersonPlayer>().items())
    if (!p->gameObject().IsDestroyPending()) return p;
  return nullptr;
}

}  // namespace

void CombatHud::OnStart() {
  // The saved setting is a percentage. UpdateHealth replaces this scale when the option changes
  // during play.
  shakeScale =
      static_cast<float>(platform::settings::kScreenShake.Get(engine().settings())) / 100.f;
  if (killCount) {
    // The pop overwrites size and colour each frame, so the resting values are kept to compute
    // from.
    count_size_ = killCount->fontSize;
    count_color_ = killCount->color;
  }
  Layout();
}

void CombatHud::OnDisable() {
  // These effects live in the engine, not in this component, and would stay on screen after the
  // HUD is switched off.
  engine::ScreenEffects& fx = engine().screenEffects();
  fx.hurt = 0;
  fx.desaturate = 0;
  fx.shake = {0, 0};
  fx.hudCrosshair = false;
  if (heartbeat) heartbeat->Stop();
}

void CombatHud::ShowCombat(bool on) {
  // Acting on changes alone leaves the finer switches to others: UpdateWeapon hides the ammo panel
  // for empty hands, and UpdateHealth hides the arc once it has faded.
  if (on == shown_) return;
  shown_ = on;
  for (const auto& o : {healthPanel, ammoPanel, crosshair, compass}) SetActive(o, on);
  SetActive(damageIndicator, on);
}

CombatHudPanels CombatHudPanelsFor(float w, float h) {
  if (h > w) {
    // Below the play banner, which an upright screen is too narrow to keep clear of beside it.
    constexpr float kGap = 8;
    // The banner's height is in pixels and is turned into a fraction here, so the panel moves down
    // in relative terms on a shorter screen, and sits no higher than 0.02.
    const float top = std::max(0.02f, (kPlayBannerStrip + kGap) / h);
    return {{0.13f, top, 0.46f, 0.045f}, {0.62f, 0.11f, 0.36f, 0.045f}};
  }
  return {{0.11f, 0.02f, 0.23f, 0.08f}, {0.66f, 0.02f, 0.15f, 0.08f}};
}

// Remembers the screen size it worked from, which is how OnUpdate notices a change. Each widget is
// tested first, so a HUD with some of them absent still lays out.
void CombatHud::Layout() {
  const engine::Screen& screen = engine().screen();
  width_ = screen.width;
  height_ = screen.height;
  // At least one pixel, because both values are divisors below.
  const float w = static_cast<float>(std::max(width_, 1)),
              h = static_cast<float>(std::max(height_, 1));
  const bool upright = h > w;
  // Text follows the shorter side, so an upright phone does not get giant type.
  const float type = std::min(w, h) / h;
  // Rectangles are fractions of width and height separately, so equal fractions are not square. On
  // 1920 by 1080 a size of 0.09 gets a width of about 0.0506, which is 97 pixels both ways.
  const auto square = [&](float x, float y, float size_of_height) {
    return Rect{x, y, size_of_height * h / w, size_of_height};
  };
  const auto [health, ammo] = CombatHudPanelsFor(w, h);
  // Upright, the instruction and the left column come between the panels and the strip.
  const Rect strip = upright ? Rect{0.15f, 0.265f, 0.7f, 0.028f} : Rect{0.35f, 0.105f, 0.3f, 0.04f};
  if (healthBack) healthBack->rect = health;
  const float icon = health.h * 0.7f;
  if (healthIcon)
    healthIcon->rect = square(health.x + 0.01f * h / w, health.y + health.h * 0.15f, icon);
  const float bar_x = health.x + icon * h / w + 0.02f * h / w;
  const float text_w = health.w * 0.22f;
  // Takes what is left between the icon and the number. On 1920 by 1080 the bar starts at about
  // 0.153 and is about 0.132 wide, ending just short of the number.
  const Rect bar{bar_x, health.y + health.h * 0.32f, health.x + health.w - text_w - bar_x - 0.005f,
                 health.h * 0.36f};
  if (healthBarBack) healthBarBack->rect = bar;
  if (healthBar) healthBar->rect = bar;
  if (healthText) {
    healthText->rect = {health.x + health.w - text_w, health.y, text_w - 0.005f, health.h};
    healthText->fontSize = 0.04f * type;
  }
  if (ammoBack) ammoBack->rect = ammo;
  if (ammoText) {
    ammoText->rect = {ammo.x, ammo.y, ammo.w * 0.5f, ammo.h};
    ammoText->fontSize = 0.055f * type;
  }
  if (reserveText) {
    reserveText->rect = {ammo.x + ammo.w * 0.52f, ammo.y, ammo.w * 0.46f, ammo.h};
    reserveText->fontSize = 0.032f * type;
  }
  if (compassBack) compassBack->rect = strip;
  // Width, height and type are settled here; UpdateCompass sets x each frame and centres the mark
  // by this width. The objective's marker, distance and arrow work the same way.
  for (const auto& mark : compassMarks)
    if (mark) {
      mark->rect = {strip.x, strip.y, 0.04f, strip.h};
      mark->fontSize = 0.026f * type;
    }
  if (objectiveMarker) objectiveMarker->rect = square(0, strip.y + strip.h * 0.1f, strip.h * 0.8f);
  if (objectiveDistance) {
    objectiveDistance->rect = {0, strip.y + strip.h, 0.08f, strip.h * 0.9f};
    objectiveDistance->fontSize = 0.024f * type;
  }
  if (objectiveArrow) objectiveArrow->rect = square(0, strip.y, strip.h);
  // Centred on the screen: half the size is taken off 0.5 in both directions, with the x half
  // scaled by h / w. The markers and the damage arc follow the same pattern.
  const Rect ring = square(0.5f - 0.045f * h / w, 0.455f, 0.09f);
  if (reloadRing) reloadRing->rect = ring;
  if (hitMarker) hitMarker->rect = square(0.5f - 0.025f * h / w, 0.475f, 0.05f);
  if (killMarker) killMarker->rect = square(0.5f - 0.035f * h / w, 0.465f, 0.07f);
  if (damageIndicator) damageIndicator->rect = square(0.5f - 0.17f * h / w, 0.33f, 0.34f);
  // The instruction is the HUD layout's (hud_layout.cpp), which keeps it clear of these panels.
}

void CombatHud::OnUpdate() {
  const engine::Screen& screen = engine().screen();
  if (screen.width != width_ || screen.height != height_) Layout();
  engine::ScreenEffects& fx = engine().screenEffects();
  fps::FirstPersonPlayer* player = ActivePlayer(engine());
  // Used at the end to hold the view still during a pause; the rest of the HUD goes on updating.
  const bool playing = player && engine().timeScale() > 0;
  ShowCombat(player != nullptr);
  fx.hudCrosshair = player != nullptr;
  if (!player) {
    fx.hurt = fx.desaturate = 0;
    fx.shake = {0, 0};
    if (heartbeat && heartbeat->isPlaying()) heartbeat->Stop();
    return;
  }
  // Real time, so the fade of a hit still ends while the game is paused.
  const float dt = std::min(engine().time().unscaledDeltaTime, 0.1f);
  // The step is capped at a tenth of a second, so after a stall the fades advance a little instead
  // of ending unseen.
  UpdateHealth(*player, dt);
  UpdateWeapon(*player, dt);
  UpdateCompass(*player);

  // The kill count pops at each kill.
  if (killCount) {
    // The first text found becomes the baseline, so the count the game starts with does not pop.
    if (seen_count_.empty()) seen_count_ = killCount->text;
    if (killCount->text != seen_count_) {
      seen_count_ = killCount->text;
      pop_ = 1;
    }
    pop_ = std::max(0.f, pop_ - dt * 3.5f);
    // Squaring makes the pop fall quickly and settle gently: at 1 the text is 1.55 times its size,
    // at 0.5 about 1.14 times. The whole pop lasts about 0.29 seconds.
    const float ease = pop_ * pop_;
    killCount->fontSize = count_size_ * (1.f + 0.55f * ease);
    killCount->color = Mix(count_color_, Color{1, 1, 1, 1}, ease);
  }
  // Has to follow UpdateHealth, which writes the shake from real time and would keep a paused view
  // moving.
  if (!playing) fx.shake = {0, 0};
}

void CombatHud::UpdateHealth(fps::FirstPersonPlayer& player, float dt) {
  engine::ScreenEffects& fx = engine().screenEffects();
  // A maximum below 1 is raised to 1, which keeps the division for the share valid.
  const float max_hp = std::max(player.maximumHitPoints, 1.f);
  const float hp = std::clamp(player.hitPoints, 0.f, max_hp);
  const float share = hp / max_hp;
  // The bar slides to a new value rather than jumping.
  if (display_health_ < 0) display_health_ = share;
  // Closes a part of the gap each frame, about 13 percent at a step of 0.016 seconds; the limit of
  // 1 prevents overshoot. A negative stored value means nothing has been shown yet, so the bar
  // starts at the real share.
  display_health_ += (share - display_health_) * std::min(1.f, dt * 8.f);
  if (healthBar) {
    healthBar->fillAmount = display_health_;
    // The colour follows the true share, not the sliding one. Both branches give the wounded
    // colour at 0.6, so there is no jump; 0.8 is halfway to healthy, and 0.25 or less is fully
    // critical.
    healthBar->color = share > 0.6f ? Mix(kWounded, kHealthy, (share - 0.6f) / 0.4f)
                                    : Mix(kCritical, kWounded, (share - 0.25f) / 0.35f);
  }
  // Rounded up, so a player with 0.4 points left reads 1 and zero is shown just when none are
  // left.
  if (healthText) healthText->text = std::to_string(static_cast<int>(std::ceil(hp)));

  // A new hit: red edges towards it, the arc pointing at the one who struck, a knock of the view.
  if (player.lastDamageTime() > seen_damage_) {
    seen_damage_ = player.lastDamageTime();
    const float amount = player.lastDamageAmount();
    // A hit of 5 sets the red edge to 0.65, and from 13.75 upwards it is full. The edge keeps the
    // stronger of old and new, whereas shakes add up: two quick hits of 9 reach the limit of 1.
    hurt_ = std::max(hurt_, std::min(1.f, 0.45f + amount / 25.f));
    shake_ = std::min(1.f, shake_ + amount / 18.f);
    if (sounds && amount >= 1) sounds->PlayOneShot(std::string(platform::clips::kHurt), 0.8f);
    if (player.lastDamageHasSource()) damage_arc_ = 1;
    // Cleared for a hit without a source; the block below fills it in again when there is one.
    fx.hurtFrom = {0, 0};
  }
  const engine::GameObject* camera = fps::PlayerCamera(player.gameObject());
  float to_source = 0;
  if (player.lastDamageHasSource() && camera) {
    const Vec3 to = player.lastDamageFrom() - camera->transform().position();
    // Worked out anew each frame, so the arc keeps pointing at the place of the hit while the
    // player turns. A source due right of the view gives 90 degrees and hurtFrom of about (1, 0):
    // x is right, y is ahead.
    to_source = Wrap(Heading(to) - Heading(camera->transform().forward()));
    fx.hurtFrom = {std::sin(glm::radians(to_source)), std::cos(glm::radians(to_source))};
  }
  hurt_ = std::max(0.f, hurt_ - dt * 1.1f);
  damage_arc_ = std::max(0.f, damage_arc_ - dt * 0.8f);
  if (damageIndicator) {
    SetActive(damageIndicator, damage_arc_ > 0.01f);
    damageIndicator->rotation = to_source;
    // The colour-safe palette's yellow, which stays apart from the ground for every kind of
    // colour blindness; the arc's own shape already tells it from every other mark.
    engine::Color tint = marks::DamageIndicator(player_options::Current().colourSafe).color;
    // Holds its full strength until damage_arc_ drops below two thirds, then fades; a whole arc
    // takes 1.25 seconds.
    tint.a = 0.85f * std::min(1.f, damage_arc_ * 1.5f);
    damageIndicator->color = tint;
  }

  // Low health: the heartbeat, a beating red edge and the colour draining away.
  const bool low = share > 0 && share < lowHealthShare;
  float beat_edge = 0;
  if (low) {
    // The phase counts beats, from 1.2 a second at the threshold to nearly 2 close to death.
    // Adding up steps keeps the pulse smooth when the rate changes. The eighth power below narrows
    // the sine to a short spike, moving the edge between 0.22 and 0.34.
    heartbeat_phase_ += dt * (1.2f + (1.f - share / lowHealthShare) * 0.8f);
    beat_edge = 0.22f + 0.12f * std::pow(std::max(0.f, std::sin(heartbeat_phase_ * 6.2831f)), 8.f);
    if (heartbeat && !heartbeat->isPlaying()) heartbeat->Play();
  } else if (heartbeat && heartbeat->isPlaying()) {
    heartbeat->Stop();
  }
  fx.hurt = std::max(hurt_, beat_edge);
  // A player who asked for fewer flashes sees hits as a faint edge, never a red screen.
  if (player_options::Current().reducedFlashes) fx.hurt = std::min(fx.hurt, kReducedHurt);
  // Starts at 0.15 on crossing the threshold and nears 0.8 as health runs out, which meets the
  // fixed value for zero health without a jump.
  fx.desaturate = low ? 0.65f * (1.f - share / lowHealthShare) + 0.15f : (share <= 0 ? 0.8f : 0.f);
  if (healthIcon)
    healthIcon->color = low ? Mix(kCritical, Color{1, 1, 1, 1}, beat_edge * 2.f) : kCritical;

  // The knock of a hit, scaled by the setting (again whenever the options change it), dying away.
  if (const int shake = player_options::Current().screenShake; shake != shake_option_) {
    // While the stored option is negative, the current one is just recorded, so the scale set in
    // OnStart holds until the option changes.
    if (shake_option_ >= 0) shakeScale = static_cast<float>(shake) / 100.f;
    shake_option_ = shake;
  }
  shake_ = std::max(0.f, shake_ - dt * 3.f);
  // Squared, so a half-spent shake moves the view a quarter as far. The two sines below run at
  // different rates, which keeps the motion from tracing one straight line.
  const float amplitude = 2.2f * shake_ * shake_ * shakeScale;
  const float t = static_cast<float>(engine().time().unscaledTime);
  fx.shake = {amplitude * std::sin(t * 61.f), amplitude * 0.7f * std::sin(t * 47.f + 1.3f)};
}

void CombatHud::UpdateWeapon(fps::FirstPersonPlayer& player, float dt) {
  auto* inventory = player.gameObject().GetComponent<fps::WeaponInventory>();
  fps::WeaponUnit* w = inventory ? inventory->current() : nullptr;
  SetActive(ammoPanel, w != nullptr);
  const float w_px = static_cast<float>(std::max(width_, 1));
  const float h_px = static_cast<float>(std::max(height_, 1));
  const double now = engine().time().time;
  // The ammo panel has already been switched above, so empty hands hide it before the method
  // leaves.
  if (!w) return;
  if (w != seen_weapon_) {
    // A new weapon in hand: its counters start from here, no marker for old hits.
    seen_weapon_ = w;
    seen_hits_ = w->hitsLanded();
    seen_kills_ = w->killsLanded();
    seen_shot_ = w->lastShotTime();
  }
  if (ammoText) {
    ammoText->text = std::to_string(w->bulletsLeft);
    // With a magazine of 30 the warning starts at 7 rounds; for one of 3 the quarter rounds down
    // to 0, and the floor of 1 still warns on the last round.
    const bool low = w->bulletsLeft <= std::max(1, w->bulletsPerMag / 4);
    ammoText->color = w->bulletsLeft == 0 ? kCritical : (low ? kWounded : Color{1, 1, 1, 1});
  }
  if (reserveText) reserveText->text = "/ " + std::to_string(w->ammo);
  if (reloadRing) {
    SetActive(reloadRing, w->reloading());
    reloadRing->fillAmount = w->reloadProgress();
  }

  // The sights open up while moving and just after a shot.
  float speed = 0;
  if (auto* body = player.gameObject().GetComponent<engine::CharacterController>()) {
    const Vec3 v = body->velocity();
    speed = std::hypot(v.x, v.z);
  }
  const float since_shot = static_cast<float>(now - w->lastShotTime());
  // Falls to about 0.41 after a tenth of a second. A shot time later than now gives no kick.
  const float kick = since_shot >= 0 ? std::exp(-since_shot * 9.f) : 0.f;
  // Standing still with no spread leaves 0.012. Moving at 4 right after a shot adds 0.014 for
  // each, giving 0.04; speed stops counting beyond 8.
  const float gap =
      0.012f + std::min(speed, 8.f) * 0.0035f + kick * 0.014f + w->shotSpread * 0.004f;
  const float len = 0.016f, thick = 0.0035f;
  // In fractions of the height; x fractions are scaled to keep the marks square.
  const float sx = h_px / w_px;
  // Left, right, upper and lower tick, with y growing downwards. Each starts at the gap from the
  // centre and extends outwards.
  const Rect rects[4] = {{0.5f - (gap + len) * sx, 0.5f - thick / 2, len * sx, thick},
                         {0.5f + gap * sx, 0.5f - thick / 2, len * sx, thick},
                         {0.5f - thick / 2 * sx, 0.5f - gap - len, thick * sx, len},
                         {0.5f - thick / 2 * sx, 0.5f + gap, thick * sx, len}};
  for (int i = 0; i < 4; ++i)
    if (ticks[i]) ticks[i]->rect = rects[i];

  // A marker for each hit, a bigger red one for a kill, each with its sound.
  if (w->hitsLanded() != seen_hits_) {
    // The counter is compared for any difference, so several hits between two frames play one
    // sound.
    seen_hits_ = w->hitsLanded();
    if (sounds) sounds->PlayOneShot(std::string(platform::clips::kHitMarker), 0.7f);
  }
  if (w->killsLanded() != seen_kills_) {
    seen_kills_ = w->killsLanded();
    kill_flash_ = 1;
    if (sounds) sounds->PlayOneShot(std::string(platform::clips::kKillConfirm), 0.8f);
  }
  kill_flash_ = std::max(0.f, kill_flash_ - dt * 2.5f);
  const float since_hit = static_cast<float>(now - w->lastHitTime());
  // A killing hit is left to the kill marker, so the two do not overlap for the same shot.
  const bool hit_shown = since_hit >= 0 && since_hit < 0.2f && !w->lastHitKilled();
  if (hitMarker) {
    SetActive(hitMarker, hit_shown);
    hitMarker->color = {kHitWhite.r, kHitWhite.g, kHitWhite.b, 1.f - since_hit / 0.2f};
  }
  if (killMarker) {
    SetActive(killMarker, kill_flash_ > 0.01f);
    // Stays fully opaque until the flash falls to 0.625, then fades; the flash takes 0.4 seconds
    // in all.
    killMarker->color = {kKillRed.r, kKillRed.g, kKillRed.b, std::min(1.f, kill_flash_ * 1.6f)};
  }
}

void CombatHud::UpdateCompass(fps::FirstPersonPlayer& player) {
  // Positions are derived from the strip's own rectangle, so without it, or without a camera to
  // give the bearing, nothing here can be placed.
  if (!compassBack) return;
  engine::GameObject* camera = fps::PlayerCamera(player.gameObject());
  if (!camera) return;
  const Rect strip = compassBack->rect;
  const float yaw = Heading(camera->transform().forward());
  constexpr float kHalfView = 90.f;  // degrees each side of the strip's middle
  const float middle = strip.x + strip.w / 2;
  for (int i = 0; i < 8; ++i) {
    engine::UiText* mark = compassMarks[static_cast<size_t>(i)].get();
    if (!mark) continue;
    // Signed angle from the view to the mark, positive to the right. Facing 45 degrees, east at 90
    // gives 45, which lands a quarter of the strip's width right of its middle.
    const float rel = Wrap(45.f * static_cast<float>(i) - yaw);
    // Marks go out at about 83 degrees, before their centres reach the strip's ends.
    const bool visible = std::abs(rel) < kHalfView * 0.92f;
    SetActive(compassMarks[static_cast<size_t>(i)], visible);
    if (!visible) continue;
    const float x = middle + rel / kHalfView * strip.w / 2;
    mark->rect.x = x - mark->rect.w / 2;
    // Full strength up to 60 degrees from the middle, then fading; the four main directions are
    // drawn stronger than those between.
    const float edge = 1.f - std::abs(rel) / kHalfView;
    mark->color = {1, 1, 1, std::min(1.f, edge * 3.f) * (i % 2 == 0 ? 0.95f : 0.6f)};
  }

  // The current objective: the finish point that is up, if any.
  engine::GameObject* target = nullptr;
  // The first finish point found is taken as the target.
  for (FinishPoint* f : engine().FindObjectsOfType<FinishPoint>()) {
    target = &f->gameObject();
    break;
  }
  if (target != seen_objective_) {
    // Sounds when one target directly replaces another; a first objective, or one that comes after
    // a frame with none, is silent.
    if (target && seen_objective_ && sounds)
      sounds->PlayOneShot(std::string(platform::clips::kObjective), 0.7f);
    seen_objective_ = target;
  }
  SetActive(objectiveMarker, target != nullptr);
  SetActive(objectiveDistance, target != nullptr);
  if (!target) {
    SetActive(objectiveArrow, false);
    return;
  }
  const Vec3 to = target->transform().position() - camera->transform().position();
  const float rel = Wrap(Heading(to) - yaw);
  const bool ahead = std::abs(rel) <= kHalfView;
  // A target outside the half circle ahead is pinned to the nearer end: 120 degrees is drawn as
  // 90, with the marker at half strength and the arrow on that side.
  const float clamped = std::clamp(rel, -kHalfView, kHalfView);
  const float x = middle + clamped / kHalfView * strip.w / 2;
  if (objectiveMarker) {
    objectiveMarker->rect.x = x - objectiveMarker->rect.w / 2;
    objectiveMarker->color = ahead ? Color{1.f, 0.8f, 0.25f, 1} : Color{1.f, 0.8f, 0.25f, 0.5f};
  }
  SetActive(objectiveArrow, !ahead);
  if (objectiveArrow && !ahead) {
    const float side = rel < 0 ? -1.f : 1.f;
    // Just outside the strip, a tenth of the arrow's width away from its end.
    objectiveArrow->rect.x = side < 0 ? strip.x - objectiveArrow->rect.w * 1.1f
                                      : strip.x + strip.w + objectiveArrow->rect.w * 0.1f;
    objectiveArrow->rotation = side * 90.f;
  }
  if (objectiveDistance) {
    // Measured along the ground, so a target straight overhead reads 0 m.
    const float metres = std::hypot(to.x, to.z);
    objectiveDistance->text = std::to_string(static_cast<int>(std::lround(metres))) + " m";
    objectiveDistance->rect.x = x - objectiveDistance->rect.w / 2;
  }
}

// The widgets get empty rectangles, because Layout places them when the component starts. A null
// kill count is accepted and simply leaves the pop out.
CombatHud& BuildCombatHud(engine::Scene& scene, engine::GameObject& hud,
                          engine::UiText* kill_count) {
  engine::GameObject& root = scene.CreateObject("CombatHud", &hud);
  const auto group = [&](const std::string& name) -> engine::GameObject& {
    return scene.CreateObject(name, &root);
  };
  engine::GameObject& health = group("HealthPanel");
  auto& health_back = ui::Panel(scene, &health, "HealthBack", {}, ui::colors::kPanel, kOrder);
  health_back.gameObject().tag = engine::kReadoutTag;
  auto& icon = ui::Image(scene, &health, "HealthIcon", {}, "heart", kCritical, kOrder + 1);
  auto& bar_back = ui::Image(scene, &health, "HealthBarBack", {}, "", kBarBack, kOrder + 1);
  auto& bar = ui::Image(scene, &health, "HealthBar", {}, "", kHealthy, kOrder + 2);
  auto& health_text = ui::Text(scene, &health, "HealthText", {}, "100", 0.04f, ui::colors::kText,
                               engine::TextAlign::Right, kOrder + 2);

  engine::GameObject& ammo = group("AmmoPanel");
  auto& ammo_back = ui::Panel(scene, &ammo, "AmmoBack", {}, ui::colors::kPanel, kOrder);
  ammo_back.gameObject().tag = engine::kReadoutTag;
  auto& ammo_text = ui::Text(scene, &ammo, "AmmoText", {}, "0", 0.055f, ui::colors::kText,
                             engine::TextAlign::Right, kOrder + 1);
  auto& reserve = ui::Text(scene, &ammo, "ReserveText", {}, "/ 0", 0.032f, ui::colors::kMuted,
                           engine::TextAlign::Left, kOrder + 1);

  engine::GameObject& sights = group("Crosshair");
  std::array<engine::Ref<engine::UiImage>, 4> ticks;
  for (int i = 0; i < 4; ++i)
    ticks[static_cast<size_t>(i)] = &ui::Image(
        scene, &sights, "Crosshair[" + std::to_string(i) + "]", {}, "", kSight, kOrder + 1);
  auto& ring =
      ui::Image(scene, &sights, "ReloadRing", {}, "ring", {1, 0.85f, 0.4f, 0.9f}, kOrder + 1);
  // The ring and both hit marks start hidden, and UpdateWeapon shows them when there is something
  // to report.
  ring.gameObject().SetActive(false);
  auto& hit = ui::Image(scene, &sights, "HitMarker", {}, "hitmarker", kHitWhite, kOrder + 2);
  hit.gameObject().SetActive(false);
  auto& kill = ui::Image(scene, &sights, "KillMarker", {}, "hitmarker", kKillRed, kOrder + 3);
  kill.gameObject().SetActive(false);

  // Hangs from the root and not from one of the four panels, which is why ShowCombat switches it
  // separately.
  auto& arc = ui::Image(scene, &root, "DamageIndicator", {}, "damage_arc",
                        {0.95f, 0.15f, 0.1f, 0.85f}, kOrder + 1);
  arc.gameObject().SetActive(false);

  engine::GameObject& compass = group("Compass");
  auto& strip = ui::Panel(scene, &compass, "CompassBack", {}, {0.05f, 0.05f, 0.06f, 0.55f}, kOrder);
  std::array<engine::Ref<engine::UiText>, 8> marks;
  for (int i = 0; i < 8; ++i)
    marks[static_cast<size_t>(i)] =
        &ui::Text(scene, &compass, "CompassMark[" + std::to_string(i) + "]", {}, kMarks[i], 0.026f,
                  ui::colors::kText, engine::TextAlign::Center, kOrder + 1);
  auto& marker = ui::Image(scene, &compass, "ObjectiveMarker", {}, "diamond", {1.f, 0.8f, 0.25f, 1},
                           kOrder + 2);
  auto& distance = ui::Text(scene, &compass, "ObjectiveDistance", {}, "", 0.024f, ui::colors::kGold,
                            engine::TextAlign::Center, kOrder + 2);
  auto& arrow = ui::Image(scene, &compass, "ObjectiveArrow", {}, "chevron", {1.f, 0.8f, 0.25f, 1},
                          kOrder + 2);
  arrow.gameObject().SetActive(false);

  auto& sounds = root.AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& a) { a.bus = platform::AudioBus::Interface; });
  // The looping heartbeat has a source of its own, so stopping it does not touch the one-shot
  // sounds played through the other.
  engine::GameObject& beat = scene.CreateObject("Heartbeat", &root);
  auto& heartbeat = beat.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
    a.clip = std::string(platform::clips::kHeartbeat);
    a.loop = true;
    a.bus = platform::AudioBus::Effects;
    a.volume = 0.9f;
  });

  // Added last, when the widgets it refers to exist. It sits on the root, not on a panel, so
  // hiding the panels does not switch off the component that has to show them again.
  return root.AddComponentWith<CombatHud>([&](CombatHud& c) {
    c.healthPanel = &health;
    c.ammoPanel = &ammo;
    c.crosshair = &sights;
    c.compass = &compass;
    c.healthBack = &health_back;
    c.ammoBack = &ammo_back;
    c.compassBack = &strip;
    c.healthIcon = &icon;
    c.healthBarBack = &bar_back;
    c.healthBar = &bar;
    c.healthText = &health_text;
    c.ammoText = &ammo_text;
    c.reserveText = &reserve;
    c.ticks = ticks;
    c.reloadRing = &ring;
    c.hitMarker = &hit;
    c.killMarker = &kill;
    c.damageIndicator = &arc;
    c.compassMarks = marks;
    c.objectiveMarker = &marker;
    c.objectiveDistance = &distance;
    c.objectiveArrow = &arrow;
    c.killCount = kill_count;
    c.sounds = &sounds;
    c.heartbeat = &heartbeat;
  });
}

}  // namespace game
