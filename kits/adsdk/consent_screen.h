#pragma once
// The consent question: a card over the dimmed game with `ConsentAccept` and `ConsentDecline`.
// It is the interface layer "AdConsentScreen" while it is up: it takes every press and holds the
// pointer, and its buttons take taps while the game's input is blocked.
#include <functional>

#include "engine/ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsdk {

class ConsentScreen {
 public:
  static constexpr const char* kLayerName = "AdConsentScreen";

  // Builds the screen, laid out for the current screen size, replacing one that is up.
  void Open(engine::Engine& engine, std::function<void()> accept, std::function<void()> decline);
  void Close();  // hides it
  void Remove(engine::Engine& engine);
  bool isOpen() const;

 private:
  engine::Ref<engine::GameObject> root_;
};

}  // namespace adsdk
