#include "game/autoplay/front_end_bot.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "game/autoplay/taps.h"

namespace game {

namespace {

// A player looks at a screen for a moment before tapping.
constexpr int kSettleFrames = 20;
// Level buttons are looked for as PlayLevel(1), PlayLevel(2), ... up to this many.
constexpr int kMaxLevelButtons = 64;

// A number shown on screen, if the named text shows one.
std::optional<int> NumberShown(engine::Engine& engine, const std::string& name) {
  engine::GameObject* o = engine.Find(name);
  auto* t = o ? o->GetComponent<engine::UiText>() : nullptr;
  if (!t) return std::nullopt;
  int value = 0;
  const char* begin = t->text.data();
  const char* end = begin + t->text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

struct FrontEndBot::State {
  std::string scene;
  int frames = 0;      // frames seen in this scene
  bool acted = false;  // the screen's final tap is done; wait for the next scene
  // Character selection: 0 show the second character, 1 buy it, 3 page back, 2 play.
  int step = 0;
};

FrontEndBot::FrontEndBot() : state_(std::make_unique<State>()) {}
FrontEndBot::~FrontEndBot() = default;

void FrontEndBot::BeforeFrame(engine::Engine& engine) {
  if (!engine.HasActiveScene()) return;
  State& s = *state_;
  const std::string& scene = engine.activeScene().name();
  if (scene != s.scene) {
    s = State{};
    s.scene = scene;
  }
  ++s.frames;

  // An advertisement covers the screen: close it as soon as it lets us; a consent question is
  // answered no.
  if (Tap(engine, "CloseAd") || Tap(engine, "ConsentDecline")) return;
  if (engine.input().blocked()) return;

  if (scene == "MainMenu") {
    if (mission_finished_) {
      back_in_menu_ = true;
      return;
    }
    if (s.frames >= kSettleFrames && !s.acted) s.acted = Tap(engine, "PlayBtn");
    return;
  }
  if (s.frames < kSettleFrames || s.acted) return;

  if (scene == "PlayerSelection") {
    switch (s.step) {
      case 0:  // look at the second character
        s.step = 1;
        Tap(engine, "Next");
        return;
      case 1: {  // buy it when the balance covers the price shown
        s.step = 2;
        if (!Tappable(engine, "Buy_btn_fun")) return;
        const auto price = NumberShown(engine, "Price_show");
        const auto coins = NumberShown(engine, "Coins_show_text");
        if (price && coins && *price <= *coins) {
          Tap(engine, "Buy_btn_fun");
        } else {
          s.step = 3;
        }
        return;
      }
      case 3:  // too dear for now: page back to a character that plays
        if (Tappable(engine, "PlayLevel") || !Tap(engine, "Previous")) s.step = 2;
        return;
      default:
        s.acted = Tap(engine, "PlayLevel");
        return;
    }
  }

  if (scene == "LevelSelection") {
    int highest = 0;
    for (int n = 1; n <= kMaxLevelButtons; ++n) {
      const std::string name = "PlayLevel(" + std::to_string(n) + ")";
      if (!engine.Find(name)) break;
      if (Tappable(engine, name)) highest = n;
    }
    if (highest > 0) s.acted = Tap(engine, "PlayLevel(" + std::to_string(highest) + ")");
    return;
  }

  if (scene == "GamePlay" && mission_finished_) {
    s.acted = Tap(engine, "MainMenu");
    return;
  }
}

}  // namespace game
