#include "app/window/window_host.h"

#include <SDL.h>

#include <algorithm>

#include "app/window/gl_window.h"
#include "app/window/layout_report.h"
#include "app/window/play_marks.h"
#include "app/window/screenshot.h"
#include "app/window/touch_overlay.h"
#include "engine/engine.h"
#include "engine/gl/gl_renderer.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "engine/log.h"
#include "engine/navigation.h"
#include "engine/render_quality.h"
#include "engine/ui.h"
#include "kits/touch/cursor.h"
#include "kits/touch/haptics.h"
#include "kits/touch/look_tuning.h"
#include "platform/sdl_audio/sdl_mixer_output.h"
#include "platform/settings_keys.h"
#include "session/player_options.h"

namespace app {

namespace {
constexpr float kMaxFrameSeconds = 0.1f;
}  // namespace

std::unique_ptr<FrameHost> CreateWindowHost(engine::Engine& engine, const WindowOptions& options,
                                            std::string* error) {
  std::unique_ptr<WindowHost> host(new WindowHost(engine));
  host->window_ = GlWindow::Open(options, error);
  if (!host->window_) return nullptr;
  std::string why;
  host->renderer_ =
      engine::gl::GlRenderer::Create(host->window_->dialect(), &why, &engine.assets());
  if (!host->renderer_) {
    *error = "the renderer does not start on " + host->window_->description() + ": " + why;
    return nullptr;
  }
  engine::log::Info("Window: " + host->window_->description());
  host->adapt_quality_ =
      options.adaptQuality && !platform::settings::kGraphicsQualityChosen.Get(engine.settings());
  WindowHost* raw = host.get();
  host->renderer_->overlay = [raw](ImDrawList& list, engine::Engine& eng) {
    const engine::Screen& screen = eng.screen();
    if (raw->capturing_) {
      if (!eng.screenEffects().hudCrosshair)
        DrawAimPoint(list, static_cast<float>(screen.width), static_cast<float>(screen.height));
      if (raw->input_.touchInUse())
        DrawTouchControls(list, raw->renderer_->fonts(), raw->input_.touch());
    } else if (raw->input_.gamepadPointerInUse()) {
      DrawPadPointer(list, raw->input_.gamepadPointer(), static_cast<float>(screen.height));
    }
    if (player_options::Current().frameTimeShown)
      DrawFrameTime(list, raw->renderer_->fonts(), static_cast<float>(raw->frame_ms_),
                    static_cast<float>(screen.width), static_cast<float>(screen.height));
  };
  host->touch_layer_ = std::make_unique<TouchControlsLayer>(host->input_.touch(), engine.input());
  engine.interfaceLayers().Add(*host->touch_layer_);
  // A finger goes to the touch controls unless another layer is on top where it lands.
  host->input_.touch().takesPress = [&engine, layer = host->touch_layer_.get()](Vec2 p) {
    engine::InterfaceLayer* top = engine.interfaceLayers().TopAt(p);
    return top != nullptr && top != layer;
  };
  engine.SetRenderBackend(host->renderer_.get());

  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    host->gamepad_ = true;
  else
    engine::log::Warning(std::string("No game controllers: ") + SDL_GetError());

  std::string audio_error;
  if (auto audio = platform::SdlMixerOutput::Open(&audio_error)) {
    audio->onUnknownClip = [](std::string_view clip) {
      engine::log::Warning("Unknown sound clip " + std::string(clip));
    };
    engine.SetAudioOutput(std::shared_ptr<platform::AudioOutput>(std::move(audio)));
  } else {
    engine::log::Warning("Sound is off: " + audio_error);
  }
  host->UpdateScreen();
  return host;
}

WindowHost::WindowHost(engine::Engine& engine) : engine_(engine) {}

WindowHost::~WindowHost() {
  SetCapture(false);
  if (touch_layer_) engine_.interfaceLayers().Remove(*touch_layer_);
  engine_.SetRenderBackend(nullptr);
  // The mixer closes with the last reference to it; the engine drops its one here.
  engine_.SetAudioOutput(nullptr);
  renderer_.reset();  // needs the GL context, which the window takes with it
  window_.reset();
  if (gamepad_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowHost::DefaultWantsPointerCapture(engine::Engine& engine) {
  if (!engine.HasActiveScene() || engine.activeScene().name() != "GamePlay" ||
      engine.timeScale() <= 0 || engine::Camera::Main() == nullptr || engine.input().blocked())
    return false;
  // A menu, dialog or full-screen ad on screen wants the pointer.
  return !engine.interfaceLayers().HoldsPointer();
}

void WindowHost::UpdateScreen() {
  int w = 0, h = 0;
  window_->DrawableSize(&w, &h);
  engine::Screen& screen = engine_.screen();
  screen.width = std::max(w, 1);
  screen.height = std::max(h, 1);
  screen.dpi = window_->Dpi();
  screen.orientation = screen.width >= screen.height ? engine::Orientation::LandscapeLeft
                                                     : engine::Orientation::Portrait;
}

bool WindowHost::FollowCursor(bool wants_play, bool* last_wants) {
  if (wants_play != *last_wants) {
    *last_wants = wants_play;
    touch::Cursor::SetLockState(wants_play ? touch::CursorLockMode::Locked
                                           : touch::CursorLockMode::None);
    touch::Cursor::SetVisible(!wants_play);
  }
  return touch::Cursor::lockState() == touch::CursorLockMode::Locked;
}

void WindowHost::SetCapture(bool on) {
  if (on != capturing_) {
    capturing_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
  }
  // A captured pointer is hidden by the capture itself.
  SDL_ShowCursor(!on && touch::Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
}

void WindowHost::LoseFocus() {
  if (focus_lost_) return;
  focus_lost_ = true;
  input_.ReleaseAll(engine_.input());
  SetCapture(false);
  if (onFocusLost) onFocusLost();
}

bool WindowHost::PumpEvents(engine::Engine& engine) {
  UpdateScreen();
  // The options screen's quality preset, at start-up and whenever it changes.
  const int preset = player_options::Current().quality;
  if (preset != quality_preset_) {
    quality_preset_ = preset;
    renderer_->SetQuality(engine::QualityPreset(engine::QualityLevelFrom(preset)));
  }
  const bool wants = !focus_lost_ && (wantsPointerCapture ? wantsPointerCapture(engine)
                                                          : DefaultWantsPointerCapture(engine));
  const bool playing = FollowCursor(wants, &wanted_play_) && !focus_lost_;
  SetCapture(playing);
  if (touch_layer_) touch_layer_->SetShown(playing && input_.touchInUse());

  int ww = 0, wh = 0;
  window_->WindowSize(&ww, &wh);
  InputFrame frame;
  frame.playing = playing;
  frame.width = static_cast<float>(engine.screen().width);
  frame.height = static_cast<float>(engine.screen().height);
  frame.pixelsPerPointX = ww > 0 ? frame.width / static_cast<float>(ww) : 1.f;
  frame.pixelsPerPointY = wh > 0 ? frame.height / static_cast<float>(wh) : 1.f;
  frame.dpi = engine.screen().dpi;
  frame.look = touch::Look();
  frame.seconds = last_seconds_;
  input_.BeginEvents(engine.input(), frame);

  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            LoseFocus();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            focus_lost_ = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen();
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        LoseFocus();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        focus_lost_ = false;
        break;
      default:
        input_.Handle(e, engine.input());
        break;
    }
  }
  input_.EndEvents(engine.input());
  return open;
}

bool WindowHost::Touch(engine::Engine& engine, float x, float y) {
  input_.Tap({x, y}, engine.input());
  return true;
}

float WindowHost::NextFrameSeconds() {
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (last_counter_ == 0) {
    last_counter_ = now;
    last_seconds_ = 1.f / 60;
    return last_seconds_;
  }
  double seconds = static_cast<double>(now - last_counter_) / frequency;
  // The player's frame cap: unlimited lets the frames go as fast as they come (no vsync).
  const int cap = player_options::Current().frameCap;
  if (cap != frame_cap_) {
    frame_cap_ = cap;
    window_->SetVsync(player_options::FrameCapSeconds(cap) > 0);
  }
  double shortest = player_options::FrameCapSeconds(cap);
  // Without vsync a light scene would spin the CPU for frames nobody sees.
  if (!window_->vsync()) shortest = std::max(shortest, 1.0 / 240);
  if (seconds < shortest) {
    SDL_Delay(static_cast<Uint32>((shortest - seconds) * 1000));
    while ((seconds = static_cast<double>(SDL_GetPerformanceCounter() - last_counter_) /
                      frequency) < shortest) {
    }
  }
  last_counter_ = SDL_GetPerformanceCounter();
  real_seconds_ += seconds;
  frame_ms_ = frame_ms_ <= 0 ? seconds * 1000 : frame_ms_ * 0.9 + seconds * 100;
  last_seconds_ = std::clamp(static_cast<float>(seconds), 0.f, kMaxFrameSeconds);
  if (adapt_quality_) {
    const int lower =
        governor_.Frame(seconds, wanted_play_ && !focus_lost_, player_options::Current().quality);
    if (lower >= 0) LowerQuality(lower);
  }
  return last_seconds_;
}

void WindowHost::LowerQuality(int preset) {
  // A preset the player picked in the meantime stands.
  if (platform::settings::kGraphicsQualityChosen.Get(engine_.settings())) {
    adapt_quality_ = false;
    return;
  }
  engine::log::Info("Graphics: play took " +
                    std::to_string(static_cast<int>(governor_.lastMedianMs())) +
                    " ms a frame; quality lowered to " +
                    std::string(engine::QualityName(engine::QualityLevelFrom(preset))) +
                    " (the options can raise it)");
  platform::settings::kGraphicsQuality.Set(engine_.settings(), preset);
  player_options::Refresh(engine_);
}

void WindowHost::EndFrame(engine::Engine& engine) {
  window_->Swap();
  const touch::Rumble rumble = touch::Haptics::Take();
  if (rumble.strength > 0) input_.Rumble(rumble.strength, rumble.seconds);
  // F9 shows the navigation mesh and the agents' ways from the next frame on: a developer's aid.
  if (engine.input().GetKeyDown("F9"))
    engine.navigation().debugDraw = !engine.navigation().debugDraw;
}

bool WindowHost::Resize(engine::Engine& /*engine*/, int width, int height, std::string* error) {
  if (!window_->Resize(width, height)) {
    *error = std::string("the window cannot take that size: ") + SDL_GetError();
    return false;
  }
  UpdateScreen();
  return true;
}

const engine::gl::FrameStats& WindowHost::renderStats() const {
  return renderer_->stats();
}

bool WindowHost::Screenshot(const std::string& path, std::string* error) {
  UpdateScreen();
  const int w = engine_.screen().width, h = engine_.screen().height;
  renderer_->Render(engine_);
  if (!WritePng(path, ReadBackBuffer(w, h), w, h, error)) return false;
  // Where the touch targets were, for the checker: the pixels alone cannot tell.
  const std::string report =
      LayoutReportJson(engine_, capturing_ ? &input_.touch().layout() : nullptr);
  return WriteSharedFile(LayoutReportPath(path), report, error);
}

}  // namespace app
