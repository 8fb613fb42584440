#include "kits/survival/brain/day_night_clock.h"

#include <cmath>

#include "engine/engine.h"

namespace survival {

namespace {
float Wrap24(float h) {
  if (!std::isfinite(h)) return 12.f;  // an hour gone bad reads as noon
  h = std::fmod(h, 24.f);
  return h < 0 ? h + 24.f : h;
}
}  // namespace

DayNightClock& DayNightClock::Instance() {
  static DayNightClock clock;
  return clock;
}

int DayNightClock::StateAt(float hour, float dawn, float dusk) {
  const float h = Wrap24(hour), d = Wrap24(dawn), k = Wrap24(dusk);
  if (d == k) return Day;
  const bool day = d < k ? (h >= d && h < k) : (h >= d || h < k);
  return day ? Day : Night;
}

int DayNightClock::GetState() const {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return Day;
  return StateAt(e->environment().hourOfDay, m_DawnHour, m_DuskHour);
}

}  // namespace survival
