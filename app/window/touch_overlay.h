#pragma once
// The on-screen touch controls over the game: drawn half transparent, lit while held, and an
// interface layer of their own ("TouchControls") while they are shown, so "is this point the
// interface's" answers for them as for any HUD button, and a press that lands on one belongs to
// them and to nothing beneath.
#include <imgui.h>

#include <optional>
#include <string_view>

#include "engine/interface_layers.h"
#include "engine/math.h"

namespace engine {
class Input;
namespace gl {
class FontSet;
}
}  // namespace engine

namespace app {

class TouchControls;

void DrawTouchControls(ImDrawList& list, const engine::gl::FontSet& fonts,
                       const TouchControls& controls);

class TouchControlsLayer : public engine::InterfaceLayer {
 public:
  // Above the HUD, below the game's dialogs (which take play's pointer anyway).
  static constexpr int kDepth = 90;

  TouchControlsLayer(const TouchControls& controls, engine::Input& input)
      : controls_(controls), input_(input) {}
  // Shown while play runs with a finger in use; hidden controls take nothing.
  void SetShown(bool shown) { shown_ = shown; }
  bool shown() const { return shown_; }

  std::string_view layerName() const override { return "TouchControls"; }
  // Over a button or the stick while shown.
  std::optional<int> DepthAt(engine::Vec2 px) const override;
  // A click (a pointer rather than a finger) on a button presses its control once.
  void TakeClick(engine::Vec2 press, engine::Vec2 release) override;

 private:
  const TouchControls& controls_;
  engine::Input& input_;
  bool shown_ = false;
};

}  // namespace app
