#pragma once
// What the window draws for the SDK: banners and the full-screen state, which is either the
// consent screen (kits/adsdk/consent_screen.h) or a full-screen ad, interstitial or rewarded
// video (kits/adsdk/creative_screen.h). The objects live in the engine's keep-alive scene, so an
// ad on screen stays there across scene loads, and they are ordinary UI widgets, so headless
// runs and scripts find the close control by its name.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/adsdk/consent_screen.h"
#include "kits/adsdk/creative_screen.h"
#include "kits/adsdk/creatives.h"
#include "kits/adsdk/sdk_types.h"
#include "kits/adsdk/view_builder.h"

namespace engine {
class Engine;
class GameObject;
struct Screen;
}  // namespace engine

namespace adsdk {

enum class FullScreenKind { None, Interstitial, RewardedVideo, ConsentDialog };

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

// The full-screen state: one of the two screens at a time.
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
  ConsentScreen consent_;
  CreativeScreen creative_;
  Actions actions_;
};

}  // namespace adsdk
