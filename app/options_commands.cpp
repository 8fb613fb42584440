#include "app/options_commands.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_controls.h"
#include "kits/touch/layout_tweaks.h"
#include "kits/touch/look_tuning.h"
#include "options/options_screen.h"
#include "platform/settings_keys.h"

namespace app {

namespace {

// The gamepad control each focus move is.
const char* PadControl(const std::string& move) {
  if (move == "up") return "Pad DpadUp";
  if (move == "down") return "Pad DpadDown";
  if (move == "left") return "Pad DpadLeft";
  if (move == "right") return "Pad DpadRight";
  if (move == "accept") return "Pad A";
  if (move == "back") return "Pad B";
  return nullptr;
}

std::string FocusArgs(ScriptCommand& c) {
  return PadControl(c.args[0]) ? "" : "the move must be up, down, left, right, accept or back";
}

bool Number(const std::string& s, double* out) {
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(*out);
}

std::function<std::string(ScriptCommand&)> NumbersFrom(size_t first) {
  return [first](ScriptCommand& c) -> std::string {
    for (size_t i = first; i < c.args.size(); ++i) {
      double v = 0;
      if (!Number(c.args[i], &v)) return "'" + c.args[i] + "' is not a number";
      c.numbers.push_back(v);
    }
    return "";
  };
}

const touch::LookDevice* Device(const std::string& name) {
  static const touch::LookDevice touch_d = touch::LookDevice::Touch,
                                 mouse_d = touch::LookDevice::Mouse, pad_d = touch::LookDevice::Pad;
  if (name == "touch") return &touch_d;
  if (name == "mouse") return &mouse_d;
  if (name == "pad") return &pad_d;
  return nullptr;
}

std::string DeviceArgs(ScriptCommand& c) {
  if (!Device(c.args[0])) return "the device must be touch, mouse or pad";
  return NumbersFrom(1)(c);
}

bool Near(double a, double b) {
  return std::abs(a - b) <= 0.5;
}

std::string Percent(double v) {
  return std::to_string(static_cast<int>(std::lround(v)));
}

// The button goes down in the next frame and up in the one after; the move is done once the
// screen has seen both, so moves in a row are presses apart, as a player's are.
Step Focus(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  if (!st.started) {
    st.started = true;
    st.frames_left = 2;
    ctx.engine.input().QueueKeyTap(PadControl(c.args[0]));
  }
  return st.frames_left-- <= 0 ? Step::Done() : Step::Wait();
}

options::OptionsScreen* OpenScreen(engine::Engine& e) {
  for (options::OptionsScreen* s : e.FindObjectsOfType<options::OptionsScreen>())
    if (s->model()) return s;
  return nullptr;
}

Step ExpectFocus(const ScriptCommand& c, ScriptContext& ctx) {
  options::OptionsScreen* s = OpenScreen(ctx.engine);
  if (!s) return Step::Fail("the options screen is not open");
  const std::string now = s->model()->FocusName();
  if (now != c.args[0]) return Step::Fail("the focus is on " + now);
  return Step::Done();
}

Step ExpectSetting(const ScriptCommand& c, ScriptContext& ctx) {
  const platform::SettingInfo* info = platform::settings::Find(c.args[0]);
  if (!info) return Step::Fail(c.args[0] + " is no settings key");
  const std::optional<int> stored = ctx.engine.settings().Find(c.args[0]);
  const int value = stored ? info->Hold(*stored) : info->fallback;
  if (value != static_cast<int>(c.numbers[0]))
    return Step::Fail(c.args[0] + " reads " + std::to_string(value));
  return Step::Done();
}

Step ExpectBus(const ScriptCommand& c, ScriptContext& ctx) {
  for (platform::AudioBus bus : platform::kAudioBuses) {
    if (platform::AudioBusName(bus) != c.args[0]) continue;
    const double now = ctx.engine.audio().busVolume(bus) * 100.0;
    if (!Near(now, c.numbers[0]))
      return Step::Fail("the " + c.args[0] + " bus is at " + Percent(now) + " %");
    return Step::Done();
  }
  return Step::Fail(c.args[0] + " is no bus (music, effects, interface, voice)");
}

Step ExpectLook(const ScriptCommand& c, ScriptContext&) {
  const touch::DeviceLook& d = touch::Look().Of(*Device(c.args[0]));
  const double across = d.x * 100.0, up = d.y * 100.0 * (d.invert ? -1 : 1);
  if (!Near(across, c.numbers[0]) || !Near(up, c.numbers[1]))
    return Step::Fail(c.args[0] + " looks at " + Percent(across) + " % across, " + Percent(up) +
                      " % up and down");
  return Step::Done();
}

Step LookWith(const ScriptCommand& c, ScriptContext& ctx) {
  const float h = static_cast<float>(ctx.engine.screen().height);
  ctx.engine.input().AddLook(touch::Look().Degrees(
      *Device(c.args[0]), {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}, h));
  return Step::Done();
}

Step ExpectTouchLayout(const ScriptCommand& c, ScriptContext& ctx) {
  const engine::Screen& s = ctx.engine.screen();
  const touch::ScreenShape shape =
      touch::ShapeOf(static_cast<float>(s.width), static_cast<float>(s.height));
  if (c.args[0] == "left-handed") {
    const bool on = touch::Layout::tweaks().For(shape).leftHanded;
    if (on != (c.numbers[0] != 0))
      return Step::Fail(std::string("left-handed is ") + (on ? "on" : "off"));
    return Step::Done();
  }
  if (c.args[0] == "opacity") {
    const int now = touch::Layout::tweaks().opacity;
    if (now != static_cast<int>(c.numbers[0]))
      return Step::Fail("the opacity is " + std::to_string(now) + " %");
    return Step::Done();
  }
  if (c.numbers.size() != 3) return Step::Fail("a control takes MOVEX MOVEY SIZE");
  // Controls go by their short names: Fire for "Touch Fire", Stick for the move stick.
  const std::string control = c.args[0] == touch::kStick
                                  ? c.args[0]
                                  : std::string(engine::controls::kTouchPrefix) + c.args[0];
  const touch::ControlTweak t = touch::Layout::tweaks().For(shape).Of(control);
  if (t.moveX != static_cast<int>(c.numbers[0]) || t.moveY != static_cast<int>(c.numbers[1]) ||
      t.size != static_cast<int>(c.numbers[2]))
    return Step::Fail(c.args[0] + " is moved " + std::to_string(t.moveX) + " " +
                      std::to_string(t.moveY) + " and sized " + std::to_string(t.size));
  return Step::Done();
}

}  // namespace

std::vector<CommandSpec> OptionsCommands() {
  return {
      {"focus", "up|down|left|right|accept|back",
       "a focus move as the gamepad makes it: the d-pad, the south button (accept) or the east "
       "button (back)",
       1, 1, FocusArgs, Focus},
      {"expect-focus", "NAME",
       "the open options screen's focus is on NAME (Tab:Sound, Row:Master, Done)", 1, 1,
       [](ScriptCommand&) { return std::string(); }, ExpectFocus},
      {"expect-setting", "KEY VALUE",
       "the settings store's KEY reads VALUE, as the game reads it (held to its range)", 2, 2,
       NumbersFrom(1), ExpectSetting},
      {"expect-bus", "BUS PERCENT",
       "the mix's bus (music, effects, interface, voice) plays at PERCENT of full, within 0.5", 2,
       2, NumbersFrom(1), ExpectBus},
      {"expect-look", "DEVICE ACROSS UPDOWN",
       "the look speed of DEVICE (touch, mouse, pad) in force, in percent; UPDOWN negative when "
       "inverted",
       3, 3, DeviceArgs, ExpectLook},
      {"look-with", "DEVICE DX DY",
       "turn the view as DEVICE would for that travel (pixels; for pad, stick seconds)", 3, 3,
       DeviceArgs, LookWith},
      {"expect-touch-layout", "CONTROL MOVEX MOVEY SIZE",
       "the player's change to a touch control (Fire, Jump, Stick) for this screen's shape (moves "
       "in thousandths of the screen, size in percent); or left-handed 0|1, or opacity PERCENT",
       2, 4, NumbersFrom(1), ExpectTouchLayout},
  };
}

}  // namespace app
