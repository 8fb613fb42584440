#include "presentation/slider_drag.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"

void SliderDrag::OnUpdate() {
  changed_ = false;
  engine::UiSlider* s = slider.get();
  const engine::Input& input = engine().input();
  if (!s || !s->IsActiveAndEnabled() || !input.GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  const engine::Rect r = s->ScreenRect();
  if (input.GetPointerButtonDown(0)) {
    const float pad = r.h * 0.5f;
    const engine::Rect reach{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
    dragging_ = reach.Contains(input.pressPosition());
  }
  if (!dragging_ || r.w <= 0) return;
  const float t = std::clamp((input.pointerPosition().x - r.x) / r.w, 0.f, 1.f);
  const float before = s->value();
  s->SetValue(s->minValue + t * (s->maxValue - s->minValue));
  changed_ = s->value() != before;
}
