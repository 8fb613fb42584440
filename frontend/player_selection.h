#pragma once
// The character selection: pages through the roster, shows each character's attribute bars,
// sells locked characters for coins (remembered per character as "current_unlock" + index in
// the settings store), hands the chosen one to the session and loads the next scene in the
// background behind a loading panel whose bar follows the load.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "session/scenes.h"

struct PlayerAttributes {
  std::string Name;
  std::string Info;
  engine::Ref<engine::GameObject> PlayerObject;
  int Speed = 0;
  int Handling = 0;
  int Acceleration = 0;
  int Acceleration1 = 0;
  bool Locked = false;
  int LevelRequired = 0;
  int price = 0;
  engine::Ref<engine::GameObject> Unlock_at;
  engine::Ref<engine::GameObject> Unlock_coins;
};

struct Selection_Elements {
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::UiSlider> FillBar;
  engine::Ref<engine::UiImage> Speed_Bar;
  engine::Ref<engine::UiImage> Handling_Bar;
  engine::Ref<engine::UiImage> Acceleration_Bar;
  engine::Ref<engine::UiImage> Acceleration_Bar1;
  engine::Ref<engine::UiButton> PlayBtn;
  engine::Ref<engine::UiButton> Buy;
  engine::Ref<engine::GameObject> NextBtn;
  engine::Ref<engine::GameObject> PrevBtn;
};

class PlayerSelection : public engine::Component {
 public:
  // The settings-store key that records that character `index` was bought.
  // The start-up log lines cover the three characters the game ships with.
  static constexpr int kLoggedCharacters = 3;

  std::vector<engine::Ref<engine::GameObject>> Press_bg;
  engine::Ref<engine::UiText> Coins_show_text;
  engine::Ref<engine::UiText> Price_show;
  bool add_coins_here_deafult = false;
  Scenes PreviousScene = Scenes::SplashScreen;
  Scenes NextScene = Scenes::SplashScreen;
  Selection_Elements Selection_UI;
  std::vector<PlayerAttributes> Players;
  std::shared_ptr<engine::AsyncOperation> async;
  int current = 0;

  void OnStart() override;
  void OnUpdate() override;

  // Bound to buttons.
  void Previous();
  void Next();
  void PlayLevel();
  void Buy_btn_fun();
  void BackBtn();

 private:
  void GetPlayerInfo();
  engine::Routine LevelStart();
  void SetPlayButtons(bool locked);
};
