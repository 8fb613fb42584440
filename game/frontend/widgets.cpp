#include "game/frontend/widgets.h"

namespace game::frontend_ui {

namespace {
template <class T>
T& Place(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Rect rect,
         int order) {
  T& widget = scene.CreateObject(std::move(name), parent).AddComponent<T>();
  widget.rect = rect;
  widget.order = order;
  return widget;
}
}  // namespace

engine::UiPanel& Panel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::Rect rect, engine::Color color, int order) {
  auto& p = Place<engine::UiPanel>(scene, parent, std::move(name), rect, order);
  p.color = color;
  return p;
}

engine::UiText& Text(engine::Scene& scene, engine::GameObject* parent, std::string name,
                     engine::Rect rect, std::string text, float size, engine::Color color,
                     engine::TextAlign align, int order) {
  auto& t = Place<engine::UiText>(scene, parent, std::move(name), rect, order);
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.align = align;
  return t;
}

engine::UiImage& Image(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::Rect rect, std::string sprite, engine::Color color, int order) {
  auto& i = Place<engine::UiImage>(scene, parent, std::move(name), rect, order);
  i.sprite = std::move(sprite);
  i.color = color;
  return i;
}

engine::UiSlider& Bar(engine::Scene& scene, engine::GameObject* parent, std::string name,
                      engine::Rect rect, int order) {
  auto& s = Place<engine::UiSlider>(scene, parent, std::move(name), rect, order);
  s.fillColor = colors::kEmber;
  return s;
}

engine::UiButton& Button(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::Rect rect, std::string label, engine::Color color,
                         std::function<void()> onClick, int order) {
  auto& b = Place<engine::UiButton>(scene, parent, std::move(name), rect, order);
  b.label = std::move(label);
  b.color = color;
  b.onClick = std::move(onClick);
  return b;
}

std::function<void()> SetActiveAction(engine::GameObject& object, bool on) {
  return [target = engine::Ref<engine::GameObject>(object), on] {
    if (engine::GameObject* o = target.get()) o->SetActive(on);
  };
}

}  // namespace game::frontend_ui
