#include "session/save_data.h"

#include "engine/process_state.h"

std::shared_ptr<SaveData> SaveData::Instance;

namespace {
const engine::ProcessReset kForgetRecord("SaveData", [] { SaveData::ResetForTests(); });
}  // namespace

void SaveData::ResetForTests() {
  Instance.reset();
}
