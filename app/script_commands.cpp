#include "app/script_commands.h"

#include <cmath>
#include <cstdlib>

#include "app/host/frame_host.h"
#include "app/options_commands.h"
#include "app/survivor_commands.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "kits/sky/sky_controller.h"

namespace app {

namespace {

// How long a wait on game time lets the game stand still before it gives up.
constexpr long long kFrozenFrames = 600;  // at time scale 0
constexpr double kHeldSeconds = 60;       // real time under an advertisement's hold
constexpr double kSceneTimeout = 60;      // wait-scene's default, real time

bool Number(const std::string& s, double* out) {
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  // "inf" and "nan" parse, but a wait on them would never end.
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(*out);
}

// Parse steps.
std::string NoCheck(ScriptCommand&) {
  return "";
}
// Every argument from `first` on is a number.
std::function<std::string(ScriptCommand&)> Numbers(size_t first = 0) {
  return [first](ScriptCommand& c) -> std::string {
    for (size_t i = first; i < c.args.size(); ++i) {
      double v = 0;
      if (!Number(c.args[i], &v)) return "'" + c.args[i] + "' is not a number";
      c.numbers.push_back(v);
    }
    return "";
  };
}
// A frame count the counter can hold: a whole number, at most a billion (four months of frames).
std::string FrameCount(ScriptCommand& c) {
  double v = 0;
  if (!Number(c.args[0], &v)) return "'" + c.args[0] + "' is not a number";
  if (v < 0 || v > 1e9 || v != std::floor(v))
    return "N must be a whole number from 0 to 1000000000";
  c.numbers.push_back(v);
  return "";
}
std::string KeyMode(ScriptCommand& c) {
  const std::string& mode = c.args[1];
  return mode == "down" || mode == "up" || mode == "tap"
             ? ""
             : "the second word must be down, up or tap";
}

// Several objects may share a name (each dialog has its own "MainMenu" button): the active one
// is meant; an inactive one only when no object of that name is active.
engine::GameObject* Named(engine::Engine& engine, const std::string& name) {
  if (engine::GameObject* active = engine.Find(name)) return active;
  return engine.FindIncludingInactive(name);
}

// A wait on game time that has not ended: waits on, or gives up once the game has stood still
// for too long.
Step WhileGameTimeStands(ScriptContext& ctx) {
  CommandState& st = ctx.state;
  if (ctx.engine.gameTimeHeld()) {
    st.held_seconds += ctx.engine.time().unscaledDeltaTime;
    if (st.held_seconds > kHeldSeconds)
      return Step::Fail("game time has been held for 60 s (an advertisement covers the game)");
  } else if (ctx.engine.timeScale() == 0 && ++st.frames_frozen > kFrozenFrames) {
    return Step::Fail("the game is paused (time scale 0): game time does not pass");
  }
  return Step::Wait();
}

Step WaitGameTime(ScriptContext& ctx, double seconds) {
  CommandState& st = ctx.state;
  const double now = ctx.engine.time().time;
  if (!st.started) {
    st.started = true;
    st.until = now + seconds;
  }
  if (now + 1e-6 >= st.until) return Step::Done();
  return WhileGameTimeStands(ctx);
}

Step Wait(const ScriptCommand& c, ScriptContext& ctx) {
  return WaitGameTime(ctx, c.numbers[0]);
}

Step Move(const ScriptCommand& c, ScriptContext& ctx) {
  engine::Input& input = ctx.engine.input();
  if (!ctx.state.started)
    input.SetMove({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
  Step step = WaitGameTime(ctx, c.numbers[2]);
  if (step.kind == Step::Kind::Done) input.SetMove({0, 0});
  return step;
}

Step WaitFrames(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  if (!st.started) {
    st.started = true;
    st.frames_left = static_cast<long long>(c.numbers[0]);
  }
  return st.frames_left-- <= 0 ? Step::Done() : Step::Wait();
}

Step WaitReal(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  const double now = ctx.engine.time().unscaledTime;
  if (!st.started) {
    st.started = true;
    st.until = now + c.numbers[0];
  }
  return now + 1e-6 >= st.until ? Step::Done() : Step::Wait();
}

Step WaitScene(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  const engine::Time& t = ctx.engine.time();
  if (!st.started) {
    st.started = true;
    st.until = t.unscaledTime + (c.numbers.empty() ? kSceneTimeout : c.numbers[0]);
  }
  // Done once the scene has run its first frame, so its components have started.
  engine::Engine& e = ctx.engine;
  if (e.HasActiveScene() && e.activeScene().name() == c.args[0] &&
      t.frameCount > e.activeScene().loadedAtFrame())
    return Step::Done();
  if (t.unscaledTime >= st.until) {
    const std::string limit = c.args.size() > 1 ? c.args[1] + " s" : "60 s";
    return Step::Fail("scene " + c.args[0] + " did not come within " + limit);
  }
  return Step::Wait();
}

Step WaitActive(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  const engine::Time& t = ctx.engine.time();
  if (!st.started) {
    st.started = true;
    st.until = t.unscaledTime + (c.numbers.empty() ? kSceneTimeout : c.numbers[0]);
  }
  if (engine::GameObject* o = ctx.engine.Find(c.args[0]); o && o->activeInHierarchy())
    return Step::Done();
  if (t.unscaledTime >= st.until) {
    const std::string limit = c.args.size() > 1 ? c.args[1] + " s" : "60 s";
    return Step::Fail(c.args[0] + " was not shown within " + limit);
  }
  return Step::Wait();
}

// Waits out whatever advertisement covers the game: the ad break's countdown, then each
// full-screen ad, closed as soon as it lets itself be (a rewarded video plays to its end). Done
// at once when there is none.
Step DismissAds(const ScriptCommand& c, ScriptContext& ctx) {
  CommandState& st = ctx.state;
  const engine::Time& t = ctx.engine.time();
  if (!st.started) {
    st.started = true;
    st.until = t.unscaledTime + (c.numbers.empty() ? kHeldSeconds : c.numbers[0]);
  }
  if (!ctx.engine.gameTimeHeld() && !ctx.engine.input().blocked()) return Step::Done();
  if (engine::GameObject* close = ctx.engine.Find("CloseAd"))
    if (auto* b = close->GetComponent<engine::UiButton>(); b && b->CanBeClicked()) b->Click();
  if (t.unscaledTime >= st.until) return Step::Fail("an advertisement still covers the game");
  return Step::Wait();
}

// A new screen size, as a turned phone gives it.
std::string ScreenSize(ScriptCommand& c) {
  for (const std::string& word : c.args) {
    double v = 0;
    if (!Number(word, &v) || v != std::floor(v) || v < 160 || v > 16384)
      return "'" + word + "' is not a size in pixels (160 .. 16384)";
    c.numbers.push_back(v);
  }
  return "";
}

// Asks for the size once, then waits for it: the window's own event may take a frame or two.
Step ResizeTo(ScriptContext& ctx, int width, int height) {
  CommandState& st = ctx.state;
  const engine::Screen& screen = ctx.engine.screen();
  if (!st.started) {
    st.started = true;
    st.width = width;
    st.height = height;
    st.frames_left = 120;
    std::string error;
    if (!ctx.host.Resize(ctx.engine, width, height, &error)) return Step::Fail(error);
  }
  if (screen.width == st.width && screen.height == st.height) return Step::Done();
  if (st.frames_left-- <= 0)
    return Step::Fail("the screen stayed " + std::to_string(screen.width) + "x" +
                      std::to_string(screen.height));
  return Step::Wait();
}

Step Resize(const ScriptCommand& c, ScriptContext& ctx) {
  return ResizeTo(ctx, static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]));
}

Step Rotate(const ScriptCommand&, ScriptContext& ctx) {
  const engine::Screen& screen = ctx.engine.screen();
  return ResizeTo(ctx, screen.height, screen.width);  // kept from the first frame on
}

Step Click(const ScriptCommand& c, ScriptContext& ctx) {
  engine::GameObject* o = Named(ctx.engine, c.args[0]);
  if (!o) return Step::Fail("no object named " + c.args[0]);
  auto* b = o->GetComponent<engine::UiButton>();
  if (!b) return Step::Fail(c.args[0] + " is not a button");
  if (!o->activeInHierarchy() || !b->enabled()) return Step::Fail(c.args[0] + " is not active");
  if (!b->interactable || !b->GroupsInteractable())
    return Step::Fail(c.args[0] + " is not interactable");
  if (ctx.engine.input().blocked() && !b->ignoresInputBlock)
    return Step::Fail("an advertisement covers the screen (click CloseAd first)");
  if (!b->Click()) return Step::Fail(c.args[0] + " has no operation bound");
  return Step::Done();
}

Step Key(const ScriptCommand& c, ScriptContext& ctx) {
  // Pointer buttons are keys of the same names for the input state.
  const std::string& mode = c.args[1];
  if (mode == "tap")
    ctx.engine.input().QueueKeyTap(c.args[0]);
  else
    ctx.engine.input().QueueKey(c.args[0], mode == "down");
  return Step::Done();
}

// An action by name, whatever it is bound to, as a bot presses it.
Step Press(const ScriptCommand& c, ScriptContext& ctx) {
  engine::Input& input = ctx.engine.input();
  const std::string& action = c.args[0];
  if (!input.actions().Has(action)) return Step::Fail("no action is named " + action);
  const std::string& mode = c.args[1];
  if (mode == "tap")
    input.QueueActionTap(action);
  else
    input.QueueAction(action, mode == "down");
  return Step::Done();
}

// Holds the scene's sky at an hour, and switches the weather at once when one is named.
std::string SkyArgs(ScriptCommand& c) {
  double hour = 0;
  if (!Number(c.args[0], &hour)) return "'" + c.args[0] + "' is not a number";
  if (hour < 0 || hour > 24) return "the hour runs from 0 to 24";
  c.numbers.push_back(hour);
  if (c.args.size() > 1 && !sky::WeatherFromName(c.args[1]))
    return "'" + c.args[1] + "' is no weather (Clear, Overcast, Rain, Fog, Storm)";
  return "";
}

Step Sky(const ScriptCommand& c, ScriptContext& ctx) {
  auto* controller = ctx.engine.FindObjectOfType<sky::SkyController>();
  if (!controller) return Step::Fail("the scene has no sky");
  controller->PinHour(static_cast<float>(c.numbers[0]));
  if (c.args.size() > 1) controller->ChangeWeather(*sky::WeatherFromName(c.args[1]), 0);
  return Step::Done();
}

// hurt takes an amount, or an amount and the world point the blow comes from.
std::string HurtArgs(ScriptCommand& c) {
  if (c.args.size() != 1 && c.args.size() != 4) return "takes AMOUNT, or AMOUNT X Y Z";
  return Numbers()(c);
}

// The commands that reach the local player's hub (app/survivor_commands.h).
Step Survivor(const ScriptCommand& c, ScriptContext& ctx) {
  const std::optional<std::string> why = RunSurvivorCommand(c, ctx.engine);
  if (!why) return Step::Fail("unknown command");
  return why->empty() ? Step::Done() : Step::Fail(*why);
}

Step Look(const ScriptCommand& c, ScriptContext& ctx) {
  ctx.engine.input().AddLook({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
  return Step::Done();
}

Step Tap(const ScriptCommand& c, ScriptContext& ctx) {
  const float x = static_cast<float>(c.numbers[0]), y = static_cast<float>(c.numbers[1]);
  if (!ctx.host.Touch(ctx.engine, x, y)) ctx.engine.input().QueueTap({x, y});
  return Step::Done();
}

Step ExpectScene(const ScriptCommand& c, ScriptContext& ctx) {
  engine::Engine& e = ctx.engine;
  const std::string now = e.HasActiveScene() ? e.activeScene().name() : "(none)";
  if (now != c.args[0]) return Step::Fail("the active scene is " + now);
  return Step::Done();
}

Step ExpectText(const ScriptCommand& c, ScriptContext& ctx) {
  engine::GameObject* o = Named(ctx.engine, c.args[0]);
  if (!o) return Step::Fail("no object named " + c.args[0]);
  auto* text = o->GetComponent<engine::UiText>();
  if (!text) return Step::Fail(c.args[0] + " has no text");
  if (text->text != c.rest) return Step::Fail(c.args[0] + " shows \"" + text->text + "\"");
  return Step::Done();
}

std::function<Step(const ScriptCommand&, ScriptContext&)> ExpectActive(bool want) {
  return [want](const ScriptCommand& c, ScriptContext& ctx) {
    engine::GameObject* o = Named(ctx.engine, c.args[0]);
    if (!o) return want ? Step::Fail("no object named " + c.args[0]) : Step::Done();
    if (o->activeInHierarchy() != want)
      return Step::Fail(c.args[0] + (want ? " is not active" : " is active"));
    return Step::Done();
  };
}

std::function<Step(const ScriptCommand&, ScriptContext&)> ExpectInteractable(bool want) {
  return [want](const ScriptCommand& c, ScriptContext& ctx) {
    engine::GameObject* o = Named(ctx.engine, c.args[0]);
    if (!o) return Step::Fail("no object named " + c.args[0]);
    auto* b = o->GetComponent<engine::UiButton>();
    if (!b) return Step::Fail(c.args[0] + " is not a button");
    if (b->interactable != want)
      return Step::Fail(c.args[0] + (want ? " is not interactable" : " is interactable"));
    return Step::Done();
  };
}

Step ExpectLog(const ScriptCommand& c, ScriptContext& ctx) {
  if (engine::log::HistoryContainsSince(ctx.log_start, c.rest)) return Step::Done();
  return Step::Fail("no log line contains \"" + c.rest + "\"");
}

Step Screenshot(const ScriptCommand& c, ScriptContext& ctx) {
  std::string error;
  if (!ctx.host.Screenshot(c.args[0], &error)) return Step::Fail(error);
  return Step::Done();
}

Step Quit(const ScriptCommand&, ScriptContext&) {
  return Step::Quit();
}

std::vector<CommandSpec> WithOptionsCommands(std::vector<CommandSpec> table) {
  for (CommandSpec& c : OptionsCommands()) table.push_back(std::move(c));
  return table;
}

}  // namespace

const std::vector<CommandSpec>& ScriptCommands() {
  static const std::vector<CommandSpec> table = WithOptionsCommands({
      {"wait", "SECONDS",
       "run until that much game time passed (fails after 600 frames at time scale 0, or 60 s "
       "while an advertisement holds the game)",
       1, 1, Numbers(), Wait},
      {"wait-frames", "N", "run N frames, whatever the time scale", 1, 1, FrameCount, WaitFrames},
      {"wait-real", "SECONDS",
       "run until that much real time passed, through pauses and advertisements", 1, 1, Numbers(),
       WaitReal},
      {"wait-scene", "NAME [T]",
       "run until NAME is the active scene (default T: 60 s of real frames)", 1, 2, Numbers(1),
       WaitScene},
      {"wait-active", "NAME [T]",
       "run until the named object is shown (default T: 60 s of real frames), such as the "
       "consent question of a first start (ConsentAccept)",
       1, 2, Numbers(1), WaitActive},
      {"click", "NAME", "press the named button (fails if missing, inactive or not interactable)",
       1, 1, NoCheck, Click},
      {"key", "NAME down|up|tap",
       "a control: a key by its SDL name (G, Escape, Space), MouseLeft, MouseRight, "
       "MouseMiddle, a gamepad or touch button (Pad A, Touch Fire); the actions bound to it "
       "follow, as on a real device",
       2, 2, KeyMode, Key},
      {"press", "ACTION down|up|tap",
       "an action by its name (Jump, Fire, Pause, CountKill), whatever it is bound to", 2, 2,
       KeyMode, Press},
      {"move", "X Y SECONDS", "hold the move input (each axis -1 .. 1) for that much game time", 3,
       3, Numbers(), Move},
      {"look", "DX DY", "turn the view by DX degrees of yaw and DY of pitch", 2, 2, Numbers(),
       Look},
      {"tap", "X Y", "a touch at screen pixel X, Y", 2, 2, Numbers(), Tap},
      {"expect-scene", "NAME", "NAME is the active scene", 1, 1, NoCheck, ExpectScene},
      {"expect-text", "NAME TEXT", "the named text shows TEXT exactly (the rest of the line)", 1,
       -1, NoCheck, ExpectText},
      {"expect-active", "NAME", "the named object is active in the hierarchy", 1, 1, NoCheck,
       ExpectActive(true)},
      {"expect-inactive", "NAME", "the named object is not", 1, 1, NoCheck, ExpectActive(false)},
      {"expect-interactable", "NAME", "the named button's interactable flag is set", 1, 1, NoCheck,
       ExpectInteractable(true)},
      {"expect-not-interactable", "NAME", "it is not", 1, 1, NoCheck, ExpectInteractable(false)},
      {"expect-log", "TEXT", "a developer log line of this run contains TEXT", 0, -1, NoCheck,
       ExpectLog},
      {"sky", "HOUR [WEATHER]",
       "hold the scene's sky at HOUR (0 .. 24), and switch at once to WEATHER (Clear, Overcast, "
       "Rain, Fog or Storm) when given",
       1, 2, SkyArgs, Sky},
      {"hurt", "AMOUNT [X Y Z]",
       "a damage attempt of AMOUNT through the local player's health change, coming from world "
       "point X Y Z (none: no origin); fails when no player hub is in play or the attempt is "
       "refused",
       1, 4, HurtArgs, Survivor},
      {"expect-value", "MEMBER VALUE",
       "a member of the local player's hub reads VALUE: numbers within 0.01 (a vector as its two "
       "or three numbers, a flag as true/false or 1/0), other members by their text",
       2, 4, NoCheck, Survivor},
      {"dismiss-ads", "[T]",
       "run until no advertisement covers the game, closing each as soon as it can be (done at "
       "once when there is none; fails after T s, default 60)",
       0, 1, Numbers(), DismissAds},
      {"resize", "W H",
       "give the screen W x H pixels, as a turned phone does: the window is resized (a headless "
       "run changes its screen) and every screen lays itself out again",
       2, 2, ScreenSize, Resize},
      {"rotate", "", "turn the screen a quarter: width and height swap (a resize)", 0, 0, NoCheck,
       Rotate},
      {"screenshot", "FILE.png",
       "write what the window shows (window runs only), and beside it FILE.layout.json: where "
       "its buttons, touch controls and banner are, for check_screenshot --layout",
       1, 1, NoCheck, Screenshot},
      {"quit", "", "end the run with status 0", 0, 0, NoCheck, Quit},
  });
  return table;
}

const CommandSpec* FindScriptCommand(std::string_view name) {
  for (const CommandSpec& spec : ScriptCommands())
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace app
