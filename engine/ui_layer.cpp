#include "engine/ui_layer.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui.h"

namespace engine {

namespace {

// A button that a player could press now, somewhere under `o`.
bool ShowsLiveButton(const GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  for (UiButton* b : o.GetComponents<UiButton>())
    if (b->CanBeClicked() && b->EffectiveAlpha() >= 0.05f) return true;
  for (const GameObject* child : o.children())
    if (ShowsLiveButton(*child)) return true;
  return false;
}

}  // namespace

void UiLayer::OnEnable() {
  engine().interfaceLayers().Add(*this);
  registered_ = true;
}

void UiLayer::OnDisable() {
  registered_ = false;
  engine().interfaceLayers().Remove(*this);
}

std::string_view UiLayer::layerName() const {
  return name.empty() ? std::string_view(gameObject().name()) : std::string_view(name);
}

bool UiLayer::HoldsPointer() const {
  if (!registered_) return false;
  switch (holdsPointer) {
    case Hold::Never:
      return false;
    case Hold::WhileAnswering:
      return ShowsLiveButton(gameObject());
    case Hold::Always:
      return true;
  }
  return false;
}

void UiLayer::TakeClick(Vec2 press, Vec2 release) {
  engine().ui().ClickBetween(press, release, *this);
}

}  // namespace engine
