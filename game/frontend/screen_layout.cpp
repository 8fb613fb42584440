#include "game/frontend/screen_layout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen_metrics.h"

namespace game::layout {

namespace {
constexpr const char* kLayoutObject = "ScreenLayout";
}  // namespace

float Frame::target() const {
  return engine::kMinTouchTargetDp * dp;
}

Frame FrameOf(const engine::Screen& screen) {
  Frame f;
  f.w = static_cast<float>(std::max(screen.width, 1));
  f.h = static_cast<float>(std::max(screen.height, 1));
  f.dp = engine::PixelsPerDp(screen);
  f.text = screen.textScale > 0 ? screen.textScale : 1.f;
  return f;
}

void Put(engine::UiElement* element, const Frame& f, const Box& box) {
  if (element) element->rect = f.Fraction(box);
}

void Put(const engine::Ref<engine::UiElement>& element, const Frame& f, const Box& box) {
  Put(element.get(), f, box);
}

void PutText(engine::UiText* text, const Frame& f, const Box& box, float type_px) {
  if (!text) return;
  text->rect = f.Fraction(box);
  text->fontSize = f.Type(type_px);
}

Box AtLeastTarget(const Frame& f, Box box) {
  const float t = f.target();
  return Box::Centred(box.cx(), box.cy(), std::max(box.w, t), std::max(box.h, t));
}

void ScreenLayout::OnUpdate() {
  const engine::Screen& screen = engine().screen();
  if (screen.width == width_ && screen.height == height_ && screen.dpi == dpi_ &&
      screen.textScale == text_)
    return;
  ApplyNow();
}

void ScreenLayout::ApplyNow() {
  const engine::Screen& screen = engine().screen();
  width_ = screen.width;
  height_ = screen.height;
  dpi_ = screen.dpi;
  text_ = screen.textScale;
  const Frame f = FrameOf(screen);
  for (const Pass& pass : passes)
    if (pass) pass(f);
}

void AddLayoutPass(engine::Scene& scene, Pass pass) {
  ScreenLayout* layout = nullptr;
  for (const auto& object : scene.objects())
    if (object->name() == kLayoutObject)
      if ((layout = object->GetComponent<ScreenLayout>())) break;
  if (!layout) layout = &scene.CreateObject(kLayoutObject).AddComponent<ScreenLayout>();
  pass(FrameOf(scene.engine().screen()));
  layout->passes.push_back(std::move(pass));
}

}  // namespace game::layout
