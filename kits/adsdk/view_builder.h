#pragma once
// Places the widgets of the SDK's screens in the keep-alive scene, in screen fractions, with
// helpers for pixel-true squares and for type that stays in proportion on a tall screen. The
// banner, the consent screen and the full-screen ad are all made with it.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/ui.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace adsdk {

// Drawing orders: banners above the game's own screens, the full-screen state above everything.
inline constexpr int kBannerOrder = 900;
inline constexpr int kFullScreenOrder = 1000;

// The SDK's palette.
inline constexpr engine::Color kInk{0.13f, 0.14f, 0.17f, 1};
inline constexpr engine::Color kMutedInk{0.38f, 0.39f, 0.43f, 1};
inline constexpr engine::Color kAdMark{0.98f, 0.8f, 0.18f, 1};
inline constexpr engine::Color kCallToAction{0.16f, 0.68f, 0.33f, 1};
inline constexpr engine::Color kGold{1.f, 0.82f, 0.25f, 1};
inline constexpr engine::Color kCountdownInk{1.f, 0.86f, 0.36f, 1};

engine::Color Shade(engine::Color c, float factor);
// A rectangle given in fractions of `outer`.
engine::Rect Inside(engine::Rect outer, float x, float y, float w, float h);

// The root of a full-screen SDK screen in the keep-alive scene ("AdFullScreen"), covered by a
// backdrop and registered as the interface layer `layer`: while it is up it takes every press
// and holds the pointer.
engine::GameObject& FullScreenRoot(engine::Engine& engine, const char* layer,
                                   engine::Color backdrop);

class ViewBuilder {
 public:
  ViewBuilder(engine::Engine& engine, engine::GameObject& root);

  bool portrait() const { return w_ < h_; }
  float w() const { return w_; }
  float h() const { return h_; }
  // Font size for text meant at `landscape` of the screen height on a wide screen.
  float Type(float landscape) const { return landscape * std::min(1.f, w_ / h_); }
  // The shorter side of the screen in pixels.
  float shorter() const { return std::min(w_, h_); }
  // A square `side` pixels wide, centred on the screen fractions (cx, cy).
  engine::Rect Square(float cx, float cy, float side) const;
  // A rectangle given in pixels.
  engine::Rect Pixels(float x, float y, float width, float height) const;

  engine::GameObject& Group(const char* name, engine::GameObject* parent = nullptr);
  engine::UiPanel& Panel(const char* name, engine::Rect rect, engine::Color color, int order,
                         engine::GameObject* parent = nullptr);
  engine::UiText& Text(const char* name, engine::Rect rect, const std::string& text, float size,
                       engine::Color color, int order, engine::GameObject* parent = nullptr,
                       engine::TextAlign align = engine::TextAlign::Center);
  engine::UiImage& Picture(const char* name, engine::Rect rect, const char* sprite,
                           engine::Color color, int order, engine::GameObject* parent = nullptr);
  // Buttons on these screens take taps while the game's input is blocked.
  engine::UiButton& Button(const char* name, engine::Rect rect, const char* label,
                           const char* sprite, engine::Color color, int order,
                           std::function<void()> on_click, engine::GameObject* parent = nullptr);

 private:
  engine::Scene& scene_;
  engine::GameObject& root_;
  float w_, h_;
};

}  // namespace adsdk
