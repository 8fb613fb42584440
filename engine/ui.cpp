#include "engine/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"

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

UiButton* Ui::ButtonAt(Vec2 p) const {
  auto list = DrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    UiElement* e = *it;
    if (!e->ScreenRect().Contains(p) || !e->GroupsBlockRaycasts()) continue;
    if (auto* b = dynamic_cast<UiButton*>(e)) return b->CanBeClicked() ? b : nullptr;
    if (dynamic_cast<UiPanel*>(e) || dynamic_cast<UiImage*>(e)) return nullptr;  // covered
  }
  return nullptr;
}

void Ui::DispatchClick() {
  const Input& in = engine_.input();
  if (!in.clicked()) return;
  // The button must be under both the press and the release: a drag off a button cancels it.
  UiButton* b = ButtonAt(in.clickPosition());
  if (b && b == ButtonAt(in.pressPosition())) b->Click();
}

}  // namespace engine
