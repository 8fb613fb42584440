#include "frontend/soudddss.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/settings_keys.h"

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
    platform::settings::kMuted.Toggle(engine().settings());
  }
  UpdateIcon();
}

void soudddss::UpdateIcon() {
  const bool muted = platform::settings::kMuted.Get(engine().settings());
  engine().audio().SetVolume(muted ? 0.f : 1.f);
  if (musictoggleButton) musictoggleButton->sprite = muted ? musicOffSprite : musicOnSprite;
}
