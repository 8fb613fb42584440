#pragma once
// Captions for the sounds a player must not miss: a creature's scream and where it comes from,
// the countdown, a reload, and low health. Shown at the bottom of play while the player has
// captions on (the options screen), newest last, each for a few seconds; a sound heard again
// while its caption shows refreshes it instead of adding a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class UiPanel;
class UiText;
}  // namespace engine

namespace game {

// Where a sound lies for a listener at `listener` looking along `forward`, in words: "ahead",
// "behind", "to the left", "to the right", or between two ("ahead left", "behind right"); ""
// when it is on top of the listener.
std::string DirectionWord(engine::Vec3 listener, engine::Vec3 forward, engine::Vec3 source);

// The caption of a clip that just started, or none for a clip that needs none.
std::optional<std::string> CaptionFor(std::string_view clip, std::optional<engine::Vec3> source,
                                      engine::Vec3 listener, engine::Vec3 forward);

// Low health is said once when health falls to a quarter, and again only after it rose above a
// third: a hurt player bobbing at the line is told once.
class LowHealthWatch {
 public:
  static constexpr float kLow = 0.25f, kRecovered = 0.35f;
  // The share of health now (0 .. 1); true when the caption is due.
  bool Update(float share);

 private:
  bool low_ = false;
};

// The lines on show: at most kLines, each kSeconds, a repeated text refreshed in place.
class CaptionBoard {
 public:
  static constexpr size_t kLines = 3;
  static constexpr double kSeconds = 3.0;
  void Add(const std::string& text, double now);
  std::vector<std::string> Lines(double now) const;

 private:
  struct Line {
    std::string text;
    double until;
  };
  std::vector<Line> lines_;
};

// The play component: reads the clips started each frame, the listener (the main camera) and
// the local player's health, and fills the caption text.
class Captions : public engine::Component {
 public:
  engine::UiPanel* panel = nullptr;  // behind the text, shown while there is one
  engine::UiText* text = nullptr;
  // Where the strip ends (above the hotbar) and how tall a line is, in screen heights.
  static constexpr float kBottom = 0.87f;
  static constexpr float kLineHeight = 0.045f;

  void OnStart() override;
  void OnUpdate() override;
  const CaptionBoard& board() const { return board_; }

 private:
  float HealthShare() const;
  CaptionBoard board_;
  LowHealthWatch low_;
  long long seen_plays_ = 0;
};

// The caption strip over the bottom of play, with its component.
Captions& AddCaptions(engine::Scene& scene, engine::GameObject* hud, int order);

}  // namespace game
