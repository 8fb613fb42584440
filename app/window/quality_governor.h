#pragma once
// Lowers the graphics preset while play runs too slowly to feel smooth, for a player who has not
// picked a preset: the default is the highest, and a weak phone or a machine drawing in software
// would otherwise start at a few frames a second. It waits out the first seconds of play (a level
// builds and its shaders warm up), takes the median of a stretch of frames, and steps down one
// preset at a time while that median is over the limit. It never raises the preset, and it stops
// for good after a stretch that runs well: from then on the options screen decides.
#include <vector>

namespace app {

class QualityGovernor {
 public:
  static constexpr double kSettleSeconds = 3;  // of play, after a start or a change
  static constexpr int kFrames = 90;           // frames a judgement takes
  static constexpr double kSlowMs = 45;        // a median above this is too slow (22 fps)

  // One frame of `seconds`. `preset` is the one in force (0 low .. 2 high). Returns the preset to
  // switch to, or -1 to keep it.
  int Frame(double seconds, bool playing, int preset);
  bool done() const { return done_; }
  double lastMedianMs() const { return last_median_ms_; }

 private:
  std::vector<double> samples_;
  double settled_ = 0;
  bool done_ = false;
  double last_median_ms_ = 0;
};

}  // namespace app
