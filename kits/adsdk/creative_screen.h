#pragma once
// A full-screen advertisement (an interstitial or a rewarded video), laid out like the ones
// players know from other games: an "Ad" mark and the kind of ad at the top left, a countdown
// and the close control (`CloseAd`) at the top right, the advertised game in the middle and its
// call to action below; a rewarded video also shows how much of it has played. It is the
// interface layer "AdCreativeScreen" while it is up: it takes every press and holds the
// pointer, and its close control takes taps while the game's input is blocked.
#include <functional>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/adsdk/creatives.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsdk {

class CreativeScreen {
 public:
  static constexpr const char* kLayerName = "AdCreativeScreen";

  // Builds the screen, laid out for the current screen size, replacing one that is up. The close
  // control starts greyed.
  void Open(engine::Engine& engine, bool video, const Creative& creative,
            std::function<void()> on_close);
  // The countdown line; empty hides it.
  void SetCountdown(const std::string& text);
  // How much of a video has played, 0 .. 1.
  void SetProgress(float played);
  void SetCloseInteractable(bool interactable);
  void Close();  // hides it
  void Remove(engine::Engine& engine);
  bool isOpen() const;

 private:
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> countdown_pill_;
  engine::Ref<engine::UiText> countdown_;
  engine::Ref<engine::UiImage> progress_;
  engine::Ref<engine::UiButton> close_;
};

}  // namespace adsdk
