#pragma once
// The result dialogs of a level, wired to the mission controller:
//
//   LevelComplete   TimeLeft (TimeLeftText), Stars (Star[0] ..), CoinsEarned (CoinsEarnedText),
//                   NextLevel, RetryLevel, MainMenu, WinBonus
//   FinalComplete   FinalCompleteText and the same figures, RetryLevel, MainMenu, WinBonus (no
//                   Next level: the column closes up)
//   LevelFailed     ReasonObject (GameOverLogo, GameOverText), RetryLevel, MainMenu
//
// A win shows what it earned (mission::WinSummary): the time left, the reward bracket reached
// as stars and the bonus coins, counted up. Built switched off.
#include "mission/level_records.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class GameController;

namespace game {

void BuildResultDialogs(engine::Scene& scene, engine::GameObject& hud, GameController& controller,
                        int order, Game_Dialogues& d);

}  // namespace game
