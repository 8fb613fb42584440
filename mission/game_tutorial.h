#pragma once
// Leads the player through a fixed sequence of messages. Each stays up until it is
// acknowledged (its button calls ShowInstruction with its number); three seconds of game time
// later the next one appears. Acknowledging the last message completes one objective.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class GameTutorial : public engine::Component {
 public:
  // --- Instructions ---
  std::vector<engine::Ref<engine::GameObject>> Instruction;  // message k is entry k - 1
  engine::Ref<engine::GameObject> MsgPanel;                  // Main Instruction Panel

  void OnStart() override;
  // Acknowledges message number `count` (1-based); anything but the message up is ignored.
  void ShowInstruction(int count);
  engine::Routine ShowNextMsg(int x);

  // The 1-based message number up, or of the next while none is up.
  int current() const { return x; }
  bool messageUp() const { return nextMsg; }

 private:
  bool nextMsg = false;
  int x = 0;
};
