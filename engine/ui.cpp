#include "engine/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui_layer.h"

namespace engine {

Rect UiElement::ScreenRect() const {
  const Screen& s = engine().screen();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {rect.x * w, rect.y * h, rect.w * w, rect.h * h};
}

float UiElement::EffectiveAlpha() const {
  float a = 1.f;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>()) a *= g->alpha;
  return a;
}

bool UiElement::GroupsInteractable() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

bool UiElement::GroupsBlockRaycasts() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return false;
  return true;
}

void UiSlider::SetValue(float v) {
  value_ = std::clamp(v, minValue, maxValue);
}

bool UiButton::CanBeClicked() const {
  if (!IsActiveAndEnabled() || !interactable || !GroupsInteractable() || !onClick) return false;
  if (engine().input().blocked() && !ignoresInputBlock) return false;
  return true;
}

bool UiButton::Click() {
  if (!CanBeClicked()) return false;
  auto keep = onClick;  // the operation may destroy this button
  keep();
  return true;
}

std::vector<UiElement*> Ui::DrawList() const {
  std::vector<UiElement*> out;
  engine_.ForEachLiveObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (auto* e : o.GetComponents<UiElement>())
      if (e->enabled()) out.push_back(e);
    return true;
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const UiElement* a, const UiElement* b) { return a->order < b->order; });
  return out;
}

UiElement* Ui::TopBlockingAt(Vec2 p) const {
  auto list = DrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    UiElement* e = *it;
    if (!e->ScreenRect().Contains(p) || !e->GroupsBlockRaycasts()) continue;
    if (dynamic_cast<UiButton*>(e) || dynamic_cast<UiPanel*>(e) || dynamic_cast<UiImage*>(e))
      return e;
  }
  return nullptr;
}

InterfaceLayer* Ui::LayerOf(const UiElement& element) const {
  for (const GameObject* o = &element.gameObject(); o; o = o->parent())
    for (UiLayer* layer : o->GetComponents<UiLayer>())
      if (layer->registered()) return layer;
  // The widgets no other layer claims are this layer's, which the engine owns as it owns Ui.
  return const_cast<Ui*>(this);
}

UiButton* Ui::ButtonAt(Vec2 p, const InterfaceLayer* layer) const {
  UiElement* top = TopBlockingAt(p);
  auto* b = dynamic_cast<UiButton*>(top);
  if (!b || !b->CanBeClicked()) return nullptr;
  if (layer && LayerOf(*b) != layer) return nullptr;
  return b;
}

void Ui::ClickBetween(Vec2 press, Vec2 release, const InterfaceLayer& layer) const {
  // The button must be under both the press and the release: a drag off a button cancels it.
  UiButton* b = ButtonAt(release, &layer);
  if (b && b == ButtonAt(press, &layer)) b->Click();
}

}  // namespace engine
