#include "frontend/music.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/process_state.h"
#include "platform/settings_keys.h"

engine::Ref<Music> Music::Instance;

namespace {
const engine::ProcessReset kForgetMusic("Music", [] { Music::Instance.reset(); });
}  // namespace

void Music::OnCreate() {
  if (Instance && Instance.get() != this) {
    // Gone at once, not only at the end of the frame: the copy's own audio source must not
    // start a second track before the removal.
    gameObject().SetActive(false);
    engine().Destroy(gameObject());
    return;
  }
  Instance = engine::Ref<Music>(this);
  engine().KeepAcrossLoads(gameObject());
}

void Music::ToggleSounds() {
  platform::settings::kMuted.Toggle(engine().settings());
}
