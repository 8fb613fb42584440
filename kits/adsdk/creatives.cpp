#include "kits/adsdk/creatives.h"

#include <array>

namespace adsdk {

namespace {

const std::array<Creative, 3> kCreatives = {{
    {"Tidefall Kingdoms",
     "Build a fleet. Rule the islands.",
     "star",
     {0.07f, 0.42f, 0.52f, 1},
     "4.8"},
    {"Canyon Rally",
     "Drift through the dust. Beat the clock.",
     "clock",
     {0.62f, 0.2f, 0.16f, 1},
     "4.6"},
    {"Goldrush Valley", "Dig deep. Strike it rich.", "coin", {0.42f, 0.3f, 0.12f, 1}, "4.7"},
}};

}  // namespace

const Creative& CreativeAt(uint64_t n) {
  return kCreatives[n % kCreatives.size()];
}

}  // namespace adsdk
