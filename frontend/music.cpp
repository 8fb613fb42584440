#include "frontend/music.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/settings_store.h"

engine::Ref<Music> Music::Instance;

void Music::OnCreate() {
  if (Instance && Instance.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  Instance = engine::Ref<Music>(this);
  engine().KeepAcrossLoads(gameObject());
}

void Music::ToggleSounds() {
  platform::SettingsStore& store = engine().settings();
  store.SetInt(kMutedKey, store.GetInt(kMutedKey, 0) == 0 ? 1 : 0);
}
