#pragma once
// What the window draws for the SDK: banners and the full-screen state (interstitial, rewarded
// video, consent dialog). The objects live in the engine's keep-alive scene, so an ad on screen
// stays there across scene loads, and they are ordinary UI widgets, so headless runs and scripts
// find the close control by its name.
#include <functional>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/adsdk/sdk_types.h"

namespace engine {
class Engine;
class GameObject;
struct Screen;
}  // namespace engine

namespace adsdk {

// Drawing orders: banners above the game's own screens, the full-screen state above everything.
inline constexpr int kBannerOrder = 900;
inline constexpr int kFullScreenOrder = 1000;

struct BannerPixels {
  float width = 0;
  float height = 0;
};
// The pixel size of a banner of that size class on this screen.
BannerPixels BannerSizePixels(MaxBannerSize size, const engine::Screen& screen);
// The banner's rectangle as a fraction of the screen.
engine::Rect BannerRect(BannerPosition position, BannerPixels pixels, const engine::Screen& screen);

class BannerView {
 public:
  // Creates the banner's object the first time, then moves and resizes it.
  void Place(engine::Engine& engine, BannerPosition position, MaxBannerSize size);
  void SetVisible(bool visible);
  void Remove(engine::Engine& engine);
  bool visible() const;

 private:
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::UiPanel> panel_;
  engine::Ref<engine::UiText> label_;
};

struct FullScreenLayout {
  std::string title;
  std::string body;
  bool close_button = false;
  bool consent_buttons = false;
};

class FullScreenView {
 public:
  struct Actions {
    std::function<void()> close;
    std::function<void()> accept;
    std::function<void()> decline;
  };

  void Open(engine::Engine& engine, const FullScreenLayout& layout, Actions actions);
  void SetBody(const std::string& text);
  void SetCloseInteractable(bool interactable);
  void Close();
  void Remove(engine::Engine& engine);
  bool isOpen() const;

 private:
  void Build(engine::Engine& engine);

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::UiText> title_;
  engine::Ref<engine::UiText> body_;
  engine::Ref<engine::UiButton> close_;
  engine::Ref<engine::UiButton> accept_;
  engine::Ref<engine::UiButton> decline_;
  Actions actions_;
};

}  // namespace adsdk
