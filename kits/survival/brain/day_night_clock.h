#pragma once
// Day or night from the sky's hour (engine::Environment::hourOfDay, which the sky moves): day
// from dawn up to dusk, night from dusk up to dawn. One per process.
namespace survival {

class DayNightClock {
 public:
  enum State : int { Day = 0, Night = 1 };

  static DayNightClock& Instance();

  float m_DawnHour = 6.f;
  float m_DuskHour = 19.f;

  // The state at the running engine's hour (day when no engine runs).
  int GetState() const;
  bool IsNight() const { return GetState() == Night; }
  // The state at `hour` (any number: wrapped into 0 .. 24). The dawn hour itself is day, the
  // dusk hour night; with dawn and dusk at the same hour it is always day.
  static int StateAt(float hour, float dawn, float dusk);
};

}  // namespace survival
