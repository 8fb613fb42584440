#pragma once
// The gameplay scene's HUD and dialogs, wired to the mission controller's buttons. Objects are
// named after the controller's fields and the buttons after their operations:
//
//   InstructionText                the current objective's instruction
//   Timer / Timer_txt              the countdown (timed levels only)
//   PauseGame                      the pause button (also opens PauseMenu)
//   PauseMenu                      ResumeGame (also closes it), RetryLevel, MainMenu, ShowHelp,
//                                  OpenOptions (the options dialog, "Options")
//   HelpScreen                     HelpText, HideHelp
//   GameExit                       (the back key) MainMenu, HideExit
//   LevelComplete                  NextLevel, RetryLevel, MainMenu, WinBonus
//   FinalComplete                  RetryLevel, MainMenu, WinBonus
//   LevelFailed                    ReasonObject (GameOverLogo, GameOverText), RetryLevel, MainMenu
//   LoadingScreen                  over everything while the next scene loads
//   KillCounter                    counterText, TargetText, RangeText, OutRangeText
//   CombatHud                      health, ammunition, sights and markers, the wound's arc and
//                                  the compass (game/gameplay/combat_hud.h)
//
// Dialogs and panels are built switched off; the controller's start hides them again anyway.
#include "mission/level_records.h"

namespace engine {
class Scene;
class UiText;
}  // namespace engine

class GameController;

namespace game {

struct GameplayContent;

struct KillCounterTexts {
  engine::GameObject* panel = nullptr;
  engine::UiText* counterText = nullptr;
  engine::UiText* TargetText = nullptr;
  engine::UiText* RangeText = nullptr;
  engine::UiText* OutRangeText = nullptr;
};

Game_Dialogues BuildGameplayHud(engine::Scene& scene, GameController& controller,
                                const GameplayContent& content, KillCounterTexts* kills);

}  // namespace game
