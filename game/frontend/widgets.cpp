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

engine::Rect LayoutBand(const engine::Screen& screen) {
  const engine::Rect whole{0, 0, 1, 1};
  if (screen.width <= 0 || screen.height <= 0 || screen.width * 3 >= screen.height * 4)
    return whole;
  const float band = 0.75f * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  return {0, (1 - band) / 2, 1, band};
}

namespace {
void Fit(engine::GameObject& object, const engine::Rect& band) {
  for (engine::UiElement* e : object.GetComponents<engine::UiElement>()) {
    if (e->rect == engine::Rect{0, 0, 1, 1}) continue;
    e->rect.y = band.y + e->rect.y * band.h;
    e->rect.h *= band.h;
    if (auto* t = dynamic_cast<engine::UiText*>(e)) t->fontSize *= band.h;
  }
  for (engine::GameObject* child : object.children())
    if (child) Fit(*child, band);
}
}  // namespace

void FitToScreen(engine::GameObject& root, const engine::Screen& screen) {
  const engine::Rect band = LayoutBand(screen);
  if (band == engine::Rect{0, 0, 1, 1}) return;
  Fit(root, band);
}

}  // namespace game::frontend_ui
