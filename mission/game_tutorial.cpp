#include "mission/game_tutorial.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "session/game_manager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void GameTutorial::OnStart() {
  if (Instruction.empty()) {
    // Nothing to read: the tutorial's objective is done rather than left open for ever.
    engine::log::Warning("The tutorial has no messages: its objective counts as done");
    GameManager::Instance().TaskComplete();
    return;
  }
  SetActive(MsgPanel, true);
  SetActive(Instruction[0], true);
  nextMsg = true;
  x += 1;
}

void GameTutorial::ShowInstruction(int count) {
  if (!nextMsg || x != count) return;
  x = count + 1;
  engine().SetTimeScale(1);
  SetActive(MsgPanel, false);
  if (count >= 1 && count <= static_cast<int>(Instruction.size()))
    SetActive(Instruction[count - 1], false);
  nextMsg = false;
  StartRoutine(ShowNextMsg(count));
}

engine::Routine GameTutorial::ShowNextMsg(int x) {
  co_await engine::WaitForSeconds{3};
  if (x >= static_cast<int>(Instruction.size())) {
    GameManager::Instance().TaskComplete();
    co_return;
  }
  SetActive(MsgPanel, true);
  SetActive(Instruction[x], true);
  nextMsg = true;
}
