#include "engine/noise.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

namespace {
constexpr double kKeepSeconds = 2;
}

void NoiseBoard::Report(const Vec3& position, float range, GameObject* source) {
  const double now = time_.time;
  std::erase_if(noises_, [&](const Noise& n) { return n.time < now - kKeepSeconds; });
  noises_.push_back({next_serial_++, position, range, Ref<GameObject>(source), now});
}

}  // namespace engine
