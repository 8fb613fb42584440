#pragma once
// A whole body lighting up when it is struck: Flash() sets the flash of every mesh under the
// object (engine/render.h, MeshRenderer::flash) and lets it fade over `duration` seconds of game
// time. Creatures and targets carry one on their root; whatever hits them calls Flash.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class MeshRenderer;

class HitFlash : public Component {
 public:
  float duration = 0.16f;
  Color color{1.f, 0.32f, 0.26f, 1};

  // Starts (or renews) the flash at `strength` 0 .. 1; a weaker flash does not dim a stronger
  // one still showing.
  void Flash(float strength = 1.f);
  float level() const { return level_; }

  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Apply(float value);
  float level_ = 0;
  std::vector<Ref<MeshRenderer>> meshes_;
};

}  // namespace engine
