#include "kits/adsdk/view_builder.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_layer.h"

namespace adsdk {

engine::Color Shade(engine::Color c, float factor) {
  return {std::min(c.r * factor, 1.f), std::min(c.g * factor, 1.f), std::min(c.b * factor, 1.f),
          c.a};
}

engine::Rect Inside(engine::Rect outer, float x, float y, float w, float h) {
  return {outer.x + x * outer.w, outer.y + y * outer.h, w * outer.w, h * outer.h};
}

engine::GameObject& FullScreenRoot(engine::Engine& engine, const char* layer,
                                   engine::Color backdrop) {
  engine::GameObject& root = engine.keepAliveScene().CreateObject("AdFullScreen");
  root.AddComponentWith<engine::UiLayer>([&](engine::UiLayer& l) {
    l.name = layer;
    l.holdsPointer = engine::UiLayer::Hold::Always;
  });
  auto& panel = root.AddComponent<engine::UiPanel>();
  panel.rect = {0, 0, 1, 1};
  panel.order = kFullScreenOrder;
  panel.color = backdrop;
  return root;
}

ViewBuilder::ViewBuilder(engine::Engine& engine, engine::GameObject& root)
    : scene_(engine.keepAliveScene()),
      root_(root),
      w_(static_cast<float>(std::max(engine.screen().width, 1))),
      h_(static_cast<float>(std::max(engine.screen().height, 1))) {}

engine::Rect ViewBuilder::Square(float cx, float cy, float side) const {
  return {cx - side / w_ / 2, cy - side / h_ / 2, side / w_, side / h_};
}

engine::Rect ViewBuilder::Pixels(float x, float y, float width, float height) const {
  return {x / w_, y / h_, width / w_, height / h_};
}

engine::GameObject& ViewBuilder::Group(const char* name, engine::GameObject* parent) {
  return scene_.CreateObject(name, parent ? parent : &root_);
}

engine::UiPanel& ViewBuilder::Panel(const char* name, engine::Rect rect, engine::Color color,
                                    int order, engine::GameObject* parent) {
  auto& p = Group(name, parent).AddComponent<engine::UiPanel>();
  p.rect = rect;
  p.color = color;
  p.order = order;
  return p;
}

engine::UiText& ViewBuilder::Text(const char* name, engine::Rect rect, const std::string& text,
                                  float size, engine::Color color, int order,
                                  engine::GameObject* parent, engine::TextAlign align) {
  auto& t = Group(name, parent).AddComponent<engine::UiText>();
  t.rect = rect;
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.order = order;
  t.align = align;
  return t;
}

engine::UiImage& ViewBuilder::Picture(const char* name, engine::Rect rect, const char* sprite,
                                      engine::Color color, int order, engine::GameObject* parent) {
  auto& i = Group(name, parent).AddComponent<engine::UiImage>();
  i.rect = rect;
  i.sprite = sprite;
  i.color = color;
  i.order = order;
  return i;
}

engine::UiButton& ViewBuilder::Button(const char* name, engine::Rect rect, const char* label,
                                      const char* sprite, engine::Color color, int order,
                                      std::function<void()> on_click, engine::GameObject* parent) {
  auto& b = Group(name, parent).AddComponent<engine::UiButton>();
  b.rect = rect;
  b.label = label;
  b.sprite = sprite;
  b.color = color;
  b.order = order;
  b.ignoresInputBlock = true;
  b.onClick = std::move(on_click);
  return b;
}

}  // namespace adsdk
