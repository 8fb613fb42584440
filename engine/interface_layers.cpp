#include "engine/interface_layers.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/ui.h"

namespace engine {

void InterfaceLayers::Add(InterfaceLayer& layer) {
  if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void InterfaceLayers::Remove(InterfaceLayer& layer) {
  layers_.erase(std::remove(layers_.begin(), layers_.end(), &layer), layers_.end());
  // A layer taken down mid-press keeps nothing: its release clicks nothing anywhere.
  if (press_owner_ == &layer) press_owner_ = nullptr;
  if (click_layer_ == &layer) click_layer_ = nullptr;
}

InterfaceLayer* InterfaceLayers::Find(std::string_view name) const {
  for (InterfaceLayer* l : layers_)
    if (l->layerName() == name) return l;
  return nullptr;
}

InterfaceLayer* InterfaceLayers::TopAt(Vec2 px) const {
  InterfaceLayer* top = nullptr;
  int depth = 0;
  bool top_is_widget = false;
  if (UiElement* widget = ui_.TopBlockingAt(px)) {
    top = ui_.LayerOf(*widget);
    depth = widget->order;
    top_is_widget = true;
  }
  for (InterfaceLayer* layer : layers_) {
    const std::optional<int> d = layer->DepthAt(px);
    if (!d) continue;
    // Widgets of the same order draw after a self-drawn layer; of two self-drawn layers at one
    // depth the later one draws last.
    const bool above = !top || *d > depth || (*d == depth && !top_is_widget);
    if (above) {
      top = layer;
      depth = *d;
      top_is_widget = false;
    }
  }
  return top;
}

bool InterfaceLayers::PointerOverInterface() const {
  return IsOverInterface(input_.pointerPosition());
}

bool InterfaceLayers::OwnsPress(std::string_view layer) const {
  return press_owner_ && press_owner_->layerName() == layer;
}

bool InterfaceLayers::HoldsPointer() const {
  return std::any_of(layers_.begin(), layers_.end(),
                     [](const InterfaceLayer* l) { return l->HoldsPointer(); });
}

void InterfaceLayers::RoutePress() {
  click_layer_ = nullptr;
  if (!input_.pointerHeld(0) && !input_.clicked()) press_owner_ = nullptr;
  // While a menu, dialog or message holds the pointer, a press beside it drives no action
  // either: the player is answering the interface, not aiming (a tap next to a tutorial message
  // fires nothing).
  const bool held = HoldsPointer();
  for (int button = 0; button < 3; ++button) {
    if (!input_.pointerWentDown(button)) continue;
    InterfaceLayer* owner = TopAt(input_.pressPosition(button));
    input_.ClaimPress(button, owner != nullptr || held);
    if (button == 0) press_owner_ = owner;
  }
}

void InterfaceLayers::DispatchClick() {
  if (!input_.clicked() || !press_owner_) return;
  if (TopAt(input_.clickPosition()) != press_owner_) return;
  click_layer_ = press_owner_;
  click_layer_->TakeClick(input_.pressPosition(0), input_.clickPosition());
}

}  // namespace engine
