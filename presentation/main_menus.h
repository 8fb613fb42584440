#pragma once
// The in-game menu of a running level, drawn with the immediate-mode interface: resume,
// restart, the three game modes (which group of non-player characters a level shows), and the
// kit's cheats and options (all weapons, invulnerability, hunger and thirst, free-aim zooming)
// plus quitting. Toggles show their state by their text colour; every button sounds through
// the menu's own 2D audio source.
//
// Hidden at level start: set-up ends by disabling the component. The kit's pause enables it;
// "Resume Game" (on the next frame), "Restart Map" and a game-mode change hide it again.
// "Exit Game" asks first ("Quit the game?", "Quit" / "Stay"): only the answer quits. A
// full-screen advertisement that opens over the menu closes it as "Resume Game" would, so it is
// not left up (or the game left paused under it) once the ad is gone.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/gui.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "kits/fps/first_person_player.h"

namespace fps {
class WeaponInventory;
class WeaponPivot;
}  // namespace fps

class MainMenus : public engine::Component {
 public:
  static constexpr int StoryMode = 0, FactionWar = 1, WaveSurvival = 2;

  engine::Ref<fps::FirstPersonPlayer> FirstPersonPlayerComponent;
  bool scaleWithScreenSize = false;
  std::vector<engine::Ref<engine::GameObject>> NpcGroups;  // one per game type
  std::string font;
  engine::Color GuiTint{0, 0, 0, 0};
  engine::Color btnTextColor{0, 0, 0, 0};
  engine::Color btnActiveTextColor{0, 0, 0, 0};
  bool initSyles = false;
  float fontSizeScaled = 0.025f;
  float titleFontSizeScaled = 0;
  int fontSize = 14;
  int titleFontSize = 14;
  float menuPosV = 0.3f;
  float menuPosH = 0.5f;
  float buttonHeight = 0;
  float buttonWidth = 0;
  float buttonHeightScaled = 0.075f;
  float buttonWidthScaled = 0.31f;
  float buttonHeightAmt = 0;
  float buttonWidthAmt = 0;
  float buttonSpacing = 10;
  float buttonV = 0;
  float buttonH = 0;
  bool resumePress = false;
  engine::Ref<engine::AudioSource> aSource;
  std::string buttonClickFx;
  float buttonFxVol = 1;
  std::string invulClickFx;
  float invulFxVol = 1;
  std::string giveAllClickFx;
  float giveAllFxVol = 1;
  std::string beepClickFx;
  float beepFxVol = 1;
  engine::GuiStyle toggleButtonStyle1;  // "Invulnerable"
  engine::GuiStyle toggleButtonStyle2;  // "Hunger and Thirst"
  engine::GuiStyle toggleButtonStyle3;  // "Free Aim Zooming"
  engine::GuiStyle mainButtonSyle;
  engine::GuiStyle mapButtonStyle;
  bool npcGoupsNull = false;
  engine::GuiStyle titleStyle;
  bool hungerThirstActive = false;
  std::string menuTitle = "Paused";
  // The exit question is up instead of the ten buttons.
  bool confirmExit = false;

  // Set-up, when the component first becomes active.
  void OnStart() override;
  void OnEnable() override;
  // The resume step.
  void OnUpdate() override;
  // Styles, sizes, layout and buttons.
  void OnInterface() override;

  // Nearest integer, halves to the even neighbour (48.5 -> 48, 49.5 -> 50).
  static int RoundToNearestEven(float value);

 private:
  void FindPlayer();
  void PlayButtonFx(const std::string& clip, float vol);
  void ClickSound() { PlayButtonFx(buttonClickFx, buttonFxVol); }
  void Beep() { PlayButtonFx(beepClickFx, beepFxVol); }
  void MakeStyles();
  void LayOut();
  void HandleButtons();
  void GameModeChange(int game_type);
  void ExitQuestion(float x, float y, float w, float h);
  void InvulnerabilityToggle();
  void HungerThirstToggle();
  void FreeAimToggle();
  fps::WeaponInventory* Inventory() const;
  fps::WeaponPivot* Pivot() const;
  void SetTextColor(engine::GuiStyle& style, engine::Color color);
  void SetTextColors(engine::GuiStyle& style, engine::Color normal, engine::Color hover,
                     engine::Color pressed);

  bool set_up_ = false;
};
