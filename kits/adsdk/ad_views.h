#pragma once
// What the window draws for the SDK: banners and the full-screen state (interstitial, rewarded
// video, consent dialog). The objects live in the engine's keep-alive scene, so an ad on screen
// stays there across scene loads, and they are ordinary UI widgets, so headless runs and scripts
// find the close control by its name.
//
// A full-screen ad is laid out like the ones players know from other games: an "Ad" mark and
// the kind of ad at the top left, a countdown and the close control (`CloseAd`) at the top
// right, the advertised game in the middle and its call to action below; a rewarded video also
// shows how much of it has played. The consent dialog is a card over the dimmed game with
// `ConsentAccept` and `ConsentDecline`.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/adsdk/sdk_types.h"

namespace engine {
class Engine;
class GameObject;
struct Screen;
}  // namespace engine

namespace adsdk {

enum class FullScreenKind { None, Interstitial, RewardedVideo, ConsentDialog };

// Drawing orders: banners above the game's own screens, the full-screen state above everything.
inline constexpr int kBannerOrder = 900;
inline constexpr int kFullScreenOrder = 1000;

// One of the house advertisements the local ad server fills with.
struct Creative {
  const char* headline;
  const char* tagline;
  const char* picture;  // a sprite name the window knows
  engine::Color brand;
  const char* rating;
};
// The creatives in turn: the n-th ad served shows CreativeAt(n).
const Creative& CreativeAt(uint64_t n);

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
  // Draws the banner in its place with this creative (replacing what it showed before).
  void Place(engine::Engine& engine, BannerPosition position, MaxBannerSize size,
             const Creative& creative);
  void SetVisible(bool visible);
  void Remove(engine::Engine& engine);
  bool visible() const;

 private:
  engine::Ref<engine::GameObject> root_;
  bool visible_ = true;
};

class FullScreenView {
 public:
  struct Actions {
    std::function<void()> close;
    std::function<void()> accept;
    std::function<void()> decline;
  };

  // Builds the screen for `kind` (not None), laid out for the current screen size.
  void Open(engine::Engine& engine, FullScreenKind kind, const Creative& creative, Actions actions);
  // The countdown line; empty hides it.
  void SetCountdown(const std::string& text);
  // How much of a video has played, 0 .. 1.
  void SetProgress(float played);
  void SetCloseInteractable(bool interactable);
  void Close();
  void Remove(engine::Engine& engine);
  bool isOpen() const;

 private:
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> countdown_pill_;
  engine::Ref<engine::UiText> countdown_;
  engine::Ref<engine::UiImage> progress_;
  engine::Ref<engine::UiButton> close_;
  Actions actions_;
};

}  // namespace adsdk
