#include "session/marks_palette.h"

namespace marks {

Style DamageIndicator(bool colour_safe) {
  if (colour_safe) return {{0.95f, 0.9f, 0.25f, 1}, "star", 7.f, 7.f};
  return {{0.95f, 0.15f, 0.1f, 1}, "", 16.f, 2.4f};
}

engine::Color Beacon(bool colour_safe) {
  if (colour_safe) return {0.35f, 0.7f, 0.9f, 0.6f};
  return {1.f, 0.78f, 0.2f, 0.55f};
}

Style Creature(bool colour_safe) {
  if (colour_safe) return {{0.8f, 0.4f, 0.f, 1}, "cross", 2.2f, 2.2f};
  return {{0.9f, 0.15f, 0.12f, 1}, "circle", 1.6f, 1.6f};
}

}  // namespace marks
