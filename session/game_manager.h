#pragma once
// The session: the one piece of game state shared by every scene for the whole process. Front
// ends write the player's choices into it, the gameplay scene keeps the open objectives and the
// loss in it, and gameplay code reports through TaskComplete and GameLoose, which reach the
// running scene's mission controller (the object tagged "GameController") on every call.
//
// Outside a gameplay scene there is no controller: those calls log one error line and change
// nothing at all (a GameLoose there does not mark the session lost, a TaskComplete does not
// use up an objective), since no level is running that the change could belong to.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class MissionController;

class GameManager {
 public:
  // The value GameStatus holds once the running level is lost; it never holds another.
  static constexpr std::string_view Loose = "Loose";
  static constexpr std::string_view ControllerTag = "GameController";

  // Created on first use with the initial values below; the same object ever after.
  static GameManager& Instance();
  // Drops the instance so the next Instance() starts fresh; engine::ResetProcessState() does it
  // with everything else of the process.
  static void ResetForTests();

  bool Initialized = false;
  int CurrentLevel = 1;                   // 1-based level to play
  int CurrentPlayer = 1;                  // 1-based character (selection index + 1)
  std::optional<std::string> GameStatus;  // none, or "Loose"
  int Objectives = 0;                     // objectives of the running level still open
  int SessionStatus = 0;                  // 1 once a level was started from the selection screens

  bool IsLoose() const { return GameStatus && *GameStatus == Loose; }

  void GameLoose(int reasonIndex);
  void TaskComplete();
  void PauseTimer();
  void ResumeTimer();
  void SwitchPlayer(int index, bool active);

 private:
  GameManager() = default;
  // The running scene's mission controller, or null after logging why `operation` is ignored.
  static MissionController* FindController(std::string_view operation);

  static std::unique_ptr<GameManager> instance;
};
