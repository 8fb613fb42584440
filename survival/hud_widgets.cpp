#include "survival/hud_widgets.h"

#include <algorithm>

namespace survival::hud {

HudMetrics HudMetrics::Of(const engine::Screen& screen) {
  HudMetrics m;
  m.w = static_cast<float>(std::max(screen.width, 1));
  m.h = static_cast<float>(std::max(screen.height, 1));
  m.u = std::min(m.w, m.h) / 100.f;
  m.portrait = m.h > m.w;
  return m;
}

void Place(engine::UiElement& e, const HudMetrics& m, engine::Rect px) {
  e.rect = {px.x / m.w, px.y / m.h, px.w / m.w, px.h / m.h};
}

void SetFont(engine::UiText& t, const HudMetrics& m, float px) {
  t.fontSize = px / m.h;
}

engine::Rect Around(engine::Vec2 centre, engine::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

namespace {
template <class T>
T& Add(engine::Scene& scene, engine::GameObject& parent, const std::string& name, int order) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  T& w = o.AddComponent<T>();
  w.order = order;
  return w;
}
}  // namespace

engine::UiPanel& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       engine::Color color, int order) {
  auto& p = Add<engine::UiPanel>(scene, parent, name, order);
  p.color = color;
  return p;
}

engine::UiText& Text(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                     engine::Color color, int order, engine::TextAlign align) {
  auto& t = Add<engine::UiText>(scene, parent, name, order);
  t.color = color;
  t.align = align;
  return t;
}

engine::UiImage& Image(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       engine::Color color, int order) {
  auto& i = Add<engine::UiImage>(scene, parent, name, order);
  i.color = color;
  return i;
}

engine::UiButton& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                         const std::string& label, engine::Color color,
                         std::function<void()> onClick, int order) {
  auto& b = Add<engine::UiButton>(scene, parent, name, order);
  b.label = label;
  b.color = color;
  b.onClick = std::move(onClick);
  return b;
}

engine::UiSlider& Bar(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                      engine::Color fill, int order) {
  auto& b = Add<engine::UiSlider>(scene, parent, name, order);
  b.minValue = 0;
  b.maxValue = 100;
  b.fillColor = fill;
  return b;
}

engine::Color CategoryColor(const std::string& category) {
  if (category == "Resources") return {0.36f, 0.3f, 0.22f, 0.95f};
  if (category == "Tools") return {0.3f, 0.33f, 0.38f, 0.95f};
  if (category == "Weapons") return {0.42f, 0.24f, 0.2f, 0.95f};
  if (category == "Food") return {0.28f, 0.38f, 0.2f, 0.95f};
  if (category == "Medical") return {0.45f, 0.42f, 0.4f, 0.95f};
  if (category == "Clothing") return {0.26f, 0.3f, 0.42f, 0.95f};
  return colors::kCell;
}

}  // namespace survival::hud
