#include "frontend/soudddss.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/settings_store.h"

void soudddss::OnStart() {
  music = engine::Ref<Music>(engine().FindObjectOfType<Music>());
  UpdateIcon();
}

void soudddss::PasueMusic() {
  if (music) {
    music->ToggleSounds();
  } else {
    // A menu without the music object still has a working sound button.
    engine::log::Warning("soudddss: no Music object; flipping the mute setting directly");
    platform::SettingsStore& store = engine().settings();
    store.SetInt(Music::kMutedKey, store.GetInt(Music::kMutedKey, 0) == 0 ? 1 : 0);
  }
  UpdateIcon();
}

void soudddss::UpdateIcon() {
  const bool muted = engine().settings().GetInt(Music::kMutedKey, 0) != 0;
  engine().audio().SetVolume(muted ? 0.f : 1.f);
  if (musictoggleButton) musictoggleButton->sprite = muted ? musicOffSprite : musicOnSprite;
}
