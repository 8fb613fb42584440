#include "session/player_options.h"

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "kits/touch/layout_tweaks.h"
#include "kits/touch/look_tuning.h"
#include "platform/settings_keys.h"

namespace player_options {

namespace keys = platform::settings;

namespace {

PlayerOptions& State() {
  static PlayerOptions options;
  return options;
}

const engine::ProcessReset kForget("PlayerOptions", [] { State() = PlayerOptions{}; });

// The value a read hands out, with a warning when the store holds something else.
template <class Setting>
auto Held(platform::SettingsStore& store, const Setting& setting) {
  const auto value = setting.Get(store);
  const std::optional<int> stored = store.Find(setting.key());
  if (stored && *stored != static_cast<int>(value))
    engine::log::Warning("Settings: " + std::string(setting.key()) + " held " +
                         std::to_string(*stored) + ", out of range; using " +
                         std::to_string(static_cast<int>(value)));
  return value;
}

float Percent(int p) {
  return static_cast<float>(p) / 100.f;
}

}  // namespace

PlayerOptions Read(platform::SettingsStore& s) {
  PlayerOptions o;
  o.lookAll = Held(s, keys::kLookSensitivity);
  o.touchX = Held(s, keys::kLookTouchX);
  o.touchY = Held(s, keys::kLookTouchY);
  o.mouseX = Held(s, keys::kLookMouseX);
  o.mouseY = Held(s, keys::kLookMouseY);
  o.padX = Held(s, keys::kLookPadX);
  o.padY = Held(s, keys::kLookPadY);
  o.invertAll = Held(s, keys::kInvertLook);
  o.invertTouch = Held(s, keys::kInvertTouch);
  o.invertMouse = Held(s, keys::kInvertMouse);
  o.invertPad = Held(s, keys::kInvertPad);
  o.aimAssist = Held(s, keys::kAimAssist);
  o.autoFire = Held(s, keys::kAutoFire);
  o.vibration = Held(s, keys::kVibration);
  o.master = Held(s, keys::kMasterVolume);
  o.music = Held(s, keys::kMusicVolume);
  o.effects = Held(s, keys::kEffectsVolume);
  o.interfaceVolume = Held(s, keys::kInterfaceVolume);
  o.quality = Held(s, keys::kGraphicsQuality);
  o.frameCap = Held(s, keys::kFrameCap);
  o.frameTimeShown = Held(s, keys::kFrameTimeShown);
  o.textSize = Held(s, keys::kTextSize);
  o.colourSafe = Held(s, keys::kColourSafe);
  o.captions = Held(s, keys::kCaptions);
  o.reducedFlashes = Held(s, keys::kReducedFlashes);
  o.screenShake = Held(s, keys::kScreenShake);
  return o;
}

void Apply(engine::Engine& engine, const PlayerOptions& o) {
  // The master is the player's slider and lies on every bus; the engine's own master volume
  // stays the mute toggle's, 0 or 1, so muting and unmuting never loses the slider.
  const float master = Percent(o.master);
  engine::Audio& audio = engine.audio();
  audio.SetBusVolume(platform::AudioBus::Music, master * Percent(o.music));
  audio.SetBusVolume(platform::AudioBus::Effects, master * Percent(o.effects));
  audio.SetBusVolume(platform::AudioBus::Interface, master * Percent(o.interfaceVolume));
  // Cries of people are effects to the player; they follow that slider.
  audio.SetBusVolume(platform::AudioBus::Voice, master * Percent(o.effects));

  touch::LookTuning& look = touch::Look();
  const float all = Percent(o.lookAll);
  look.touch = {all * Percent(o.touchX), all * Percent(o.touchY), o.invertAll || o.invertTouch};
  look.mouse = {all * Percent(o.mouseX), all * Percent(o.mouseY), o.invertAll || o.invertMouse};
  look.pad = {all * Percent(o.padX), all * Percent(o.padY), o.invertAll || o.invertPad};

  engine.screen().textScale = TextScale(o.textSize);
  touch::Layout::Set(touch::ReadLayoutTweaks(engine.settings()));
}

const PlayerOptions& Refresh(engine::Engine& engine) {
  State() = Read(engine.settings());
  Apply(engine, State());
  return State();
}

const PlayerOptions& Current() {
  return State();
}

float TextScale(int text_size) {
  if (text_size <= 0) return 0.85f;
  if (text_size >= 2) return 1.25f;
  return 1.f;
}

double FrameCapSeconds(int frame_cap) {
  if (frame_cap <= 0) return 1.0 / 30;
  if (frame_cap == 1) return 1.0 / 60;
  return 0;
}

}  // namespace player_options
