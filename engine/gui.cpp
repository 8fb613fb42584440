#include "engine/gui.h"

#include "engine/input.h"

namespace engine {

namespace {
GuiCommand Make(GuiCommand::Kind kind, const Rect& r, std::string_view text, const GuiStyle& st,
                Color tint) {
  GuiCommand c{kind, r, std::string(text), st, tint};
  return c;
}
}  // namespace

void Gui::Box(const Rect& px, std::string_view text) {
  Box(px, text, skin.box);
}

void Gui::Box(const Rect& px, std::string_view text, const GuiStyle& style) {
  commands_.push_back(Make(GuiCommand::Kind::Box, px, text, style, color));
}

bool Gui::Button(const Rect& px, std::string_view text) {
  return Button(px, text, skin.button);
}

bool Gui::Button(const Rect& px, std::string_view text, const GuiStyle& style) {
  GuiCommand c = Make(GuiCommand::Kind::Button, px, text, style, color);
  c.hovered = px.Contains(input_.pointerPosition());
  // Drawn pressed only under a press this layer took.
  c.pressed = c.hovered && input_.GetMouseButton(0) && layers_.pressOwner() == this;
  commands_.push_back(std::move(c));
  // A click belongs to the button under both its press and its release, and only when this
  // layer took it: a press on a widget drawn over the menu, or under it, is not the menu's.
  return !input_.blocked() && input_.clicked() && layers_.clickLayer() == this &&
         px.Contains(input_.clickPosition()) && px.Contains(input_.pressPosition());
}

bool Gui::HoldsPointer() const {
  for (const GuiCommand& c : commands_)
    if (c.kind == GuiCommand::Kind::Button) return true;
  return false;
}

std::optional<int> Gui::DepthAt(Vec2 px) const {
  for (const GuiCommand& c : commands_)
    if (c.rect.Contains(px)) return InterfaceLayers::kImmediateModeDepth;
  return std::nullopt;
}

}  // namespace engine
