#include "engine/hit_flash.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render.h"

namespace engine {

namespace {

void Collect(GameObject& o, std::vector<Ref<MeshRenderer>>& out) {
  for (MeshRenderer* r : o.GetComponents<MeshRenderer>()) out.emplace_back(r);
  for (GameObject* child : o.children()) Collect(*child, out);
}

}  // namespace

void HitFlash::Flash(float strength) {
  // The body is gathered at each hit: parts may have been added or dropped since the last.
  meshes_.clear();
  Collect(gameObject(), meshes_);
  level_ = std::max(level_, std::clamp(strength, 0.f, 1.f));
  Apply(level_);
}

void HitFlash::OnUpdate() {
  if (level_ <= 0) return;
  level_ = std::max(0.f, level_ - engine().time().deltaTime / std::max(duration, 1e-3f));
  Apply(level_);
  if (level_ <= 0) meshes_.clear();
}

void HitFlash::OnDisable() {
  level_ = 0;
  Apply(0);
  meshes_.clear();
}

void HitFlash::Apply(float value) {
  for (const Ref<MeshRenderer>& ref : meshes_)
    if (MeshRenderer* r = ref.get()) {
      r->flash = value;
      r->flashColor = color;
    }
}

}  // namespace engine
