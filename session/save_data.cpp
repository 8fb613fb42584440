#include "session/save_data.h"

void SaveData::ResetForTests() {
  Instance.reset();
}
