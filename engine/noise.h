#pragma once
// Sounds the world can hear: a weapon's shot, say. Whoever makes one reports it; creatures that
// listen read what was reported since they last looked. Kept for two seconds of game time and
// dropped with the scene.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/time.h"

namespace engine {

class GameObject;

struct Noise {
  uint64_t serial = 0;  // rises with every report
  Vec3 position{0, 0, 0};
  float range = 0;  // heard within this distance
  Ref<GameObject> source;
  double time = 0;
};

class NoiseBoard {
 public:
  explicit NoiseBoard(const Time& time) : time_(time) {}
  void Report(const Vec3& position, float range, GameObject* source);
  // Oldest first.
  const std::vector<Noise>& noises() const { return noises_; }
  // The serial the next report will carry: a listener remembers it to read only newer ones.
  uint64_t nextSerial() const { return next_serial_; }
  void Clear() { noises_.clear(); }

 private:
  const Time& time_;
  std::vector<Noise> noises_;
  uint64_t next_serial_ = 1;
};

}  // namespace engine
