#pragma once
// The survivor as a character of the gameplay scene: the survival player (survival::BuildSurvivor)
// with its HUD, its on-screen touch buttons, the pause key and a sleep that moves the level's
// day on; and what the rest of the level needs so the survivor plays the same missions as the
// hunters: the kit's creatures hunt it and take its blows.
//
//   Players[i].PlayerObject      the survivor: its HUD (survival/survivor_hud.h) under it,
//                                touch::TouchButtons, SurvivorPause, SleepPassesTime
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/frontend/characters.h"
#include "kits/touch/on_screen_buttons.h"

namespace game {

// The survivor's on-screen buttons: HIT under the thumb; crouch, use, jump, eat, run and aim
// round it; the bag, crafting, building, turning the piece and sleeping by the edge.
std::vector<touch::OnScreenButton> SurvivorTouchButtons();

// The survivor of roster entry `character`, with its bars' figures in play: walk and run speed
// from Speed, and a full stamina bar lasting the sprint length from Acceleration1, over the
// survival settings' own figures (which a survivor built elsewhere keeps).
engine::GameObject& BuildSurvivorCharacter(engine::Scene& scene, const std::string& name,
                                           const CharacterContent& character,
                                           const CharacterTuning& tuning);

// Every creature of the first-person kit in the scene gets an entity hub whose health changes
// (the survivor's blows and arrows) become the creature's damage.
void AddCreatureHubs(engine::Scene& scene);

// Lets the kit's creatures hunt and strike the survivor while it is the character in play.
void InstallSurvivorHunting();

// Embers burn a survivor who stands in them: `damagePerTick` every `tickSeconds` while its feet
// are within `radius` of the fire's middle, each hit coming from the fire (so the HUD points at
// it). The hunters' kit knows nothing of burns; its players walk through unharmed.
class Burning : public engine::Component {
 public:
  float radius = 0.8f;
  float damagePerTick = 12.f;
  float tickSeconds = 0.5f;

  void OnUpdate() override;

 private:
  bool burning_ = false;
  float since_burn_ = 0;
};

// The pause key for the survivor, as the hunters' kit has its own: the mission's pause button
// and menu (Pause again resumes).
class SurvivorPause : public engine::Component {
 public:
  void OnUpdate() override;
};

// A night's sleep passes the night: waking from a sleep at night puts the level's day cycle at
// `morningHour`; a sleep by day passes `dayNapHours`.
class SleepPassesTime : public engine::Component {
 public:
  float morningHour = 6.5f;
  float dayNapHours = 2.f;
  float nightFrom = 20.f, nightUntil = 5.f;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnWake();
  engine::Ref<engine::Component> hooked_;
};

}  // namespace game
