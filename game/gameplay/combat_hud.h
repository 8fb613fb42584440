#pragma once
// The fight's feedback on the HUD, for the first-person characters: health always in view, the
// magazine and the reserve with a reload ring round the sights, sights that open up while moving
// and firing, a marker for each hit (another for a kill), the red edges of a wound towards the
// hit and an arc pointing at whoever struck, the heartbeat and the grey of low health, a compass
// strip with the current objective on it, a pop of the kill count, and a shake of the view on
// each hit (as strong as the "ScreenShake" setting lets it). Each has its sound.
//
//   CombatHud          this component; its widgets are children of its object
//     HealthPanel      HealthIcon, HealthBarBack, HealthBar, HealthText
//     AmmoPanel        AmmoText (the magazine), ReserveText
//     Crosshair        Crosshair[0..3] (the four ticks), ReloadRing, HitMarker, KillMarker
//     DamageIndicator  the arc towards the last hit
//     Compass          CompassMark[0..7] (N, NE, .. NW), ObjectiveMarker, ObjectiveDistance,
//                      ObjectiveArrow (at the strip's end when the objective is behind)
// The layout follows the screen: landscape keeps the top band for the counters (the touch
// controls keep the lower corners); an upright screen stacks them down the left edge.
#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace fps {
class FirstPersonPlayer;
}

namespace game {

class CombatHud : public engine::Component {
 public:
  engine::Ref<engine::GameObject> healthPanel, ammoPanel, crosshair, compass;
  engine::Ref<engine::UiPanel> healthBack, ammoBack, compassBack;
  engine::Ref<engine::UiImage> healthIcon, healthBarBack, healthBar, reloadRing, hitMarker,
      killMarker, damageIndicator, objectiveMarker, objectiveArrow;
  engine::Ref<engine::UiText> healthText, ammoText, reserveText, objectiveDistance;
  std::array<engine::Ref<engine::UiImage>, 4> ticks;
  std::array<engine::Ref<engine::UiText>, 8> compassMarks;
  // The kill counter's count (kept by the kill counter), which pops at each kill.
  engine::Ref<engine::UiText> killCount;
  // The HUD's own sounds (interface bus) and the low-health heartbeat (a loop).
  engine::Ref<engine::AudioSource> sounds, heartbeat;

  float lowHealthShare = 0.35f;  // of the maximum, where the heartbeat starts
  float shakeScale = 1.f;        // read from "ScreenShake" at start

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Layout();
  void UpdateHealth(fps::FirstPersonPlayer& player, float dt);
  void UpdateWeapon(fps::FirstPersonPlayer& player, float dt);
  void UpdateCompass(fps::FirstPersonPlayer& player);
  void ShowCombat(bool on);

  int width_ = 0, height_ = 0;
  bool shown_ = true;
  // What was seen last frame, to notice what is new.
  double seen_damage_ = -1e9, seen_shot_ = -1e9;
  int seen_hits_ = -1, seen_kills_ = -1;
  const void* seen_weapon_ = nullptr;
  const void* seen_objective_ = nullptr;
  std::string seen_count_;
  float hurt_ = 0, shake_ = 0, pop_ = 0, damage_arc_ = 0, kill_flash_ = 0;
  int shake_option_ = -1;  // the camera-shake option last seen
  static constexpr float kReducedHurt = 0.25f;
  float count_size_ = 0;
  engine::Color count_color_{1, 1, 1, 1};
  float heartbeat_phase_ = 0;
  float display_health_ = -1;
};

// The banner play keeps at the top edge (content/ads.json asks for 320 x 50 pixels there).
inline constexpr float kPlayBannerStrip = 50;

// Where the health and ammo panels stand on a screen of `width` x `height` pixels, as shares of
// the screen: other HUD layouts keep clear of them.
struct CombatHudPanels {
  engine::Rect health, ammo;
};
CombatHudPanels CombatHudPanelsFor(float width, float height);

// Builds the widgets under `hud` and the component that drives them; `kill_count` is the kill
// counter's count text, when the scene has one.
CombatHud& BuildCombatHud(engine::Scene& scene, engine::GameObject& hud,
                          engine::UiText* kill_count);

}  // namespace game
