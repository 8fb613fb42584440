#pragma once
// The house advertisements the local ad server fills with, in turn.
#include <cstdint>

#include "engine/math.h"

namespace adsdk {

struct Creative {
  const char* headline;
  const char* tagline;
  const char* picture;  // a sprite name the window knows
  engine::Color brand;
  const char* rating;
};
// The n-th ad served shows CreativeAt(n).
const Creative& CreativeAt(uint64_t n);

}  // namespace adsdk
