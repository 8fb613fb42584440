#pragma once
// The immediate-mode interface: components draw and hit-test in their OnInterface pass.
// Coordinates are screen pixels, origin top left, y downwards. Each call records a command that
// the window draws; a button reports a click in the pass that handles the click.
//
// It is the interface layer "ImmediateMode", drawn at InterfaceLayers::kImmediateModeDepth: the
// boxes and buttons of the last frame's passes take a press (so nothing under the in-game menu
// sees it), and a button reports only a click whose press and release the layer took, both
// inside that button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/interface_layers.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine {

class Input;

struct GuiStyleState {
  Color textColor = Color::White();
  friend bool operator==(const GuiStyleState&, const GuiStyleState&) = default;
};

struct GuiStyle {
  int fontSize = 14;
  GuiStyleState normal, hover, active;
  Color background{0.15f, 0.15f, 0.18f, 0.9f};
  std::string font;
};

struct GuiSkin {
  GuiStyle button;
  GuiStyle box;
  std::string font;
};

struct GuiCommand {
  enum class Kind { Box, Button } kind;
  Rect rect;  // pixels
  std::string text;
  GuiStyle style;
  Color tint;
  bool hovered = false;
  bool pressed = false;
};

class Gui : public InterfaceLayer {
 public:
  Gui(Input& input, InterfaceLayers& layers) : input_(input), layers_(layers) {}
  Color color = Color::White();  // tint for everything drawn after it is set
  GuiSkin skin;

  void Box(const Rect& px, std::string_view text);
  void Box(const Rect& px, std::string_view text, const GuiStyle& style);
  bool Button(const Rect& px, std::string_view text);
  bool Button(const Rect& px, std::string_view text, const GuiStyle& style);

  // Frame loop: commands of this frame's passes.
  void BeginPasses() { commands_.clear(); }
  const std::vector<GuiCommand>& commands() const { return commands_; }

  std::string_view layerName() const override { return "ImmediateMode"; }
  // A menu is up while the last frame drew a button.
  bool HoldsPointer() const override;
  std::optional<int> DepthAt(Vec2 px) const override;

 private:
  Input& input_;
  InterfaceLayers& layers_;
  std::vector<GuiCommand> commands_;
};

}  // namespace engine
