#pragma once
// Draws the engine's 2D interface with Dear ImGui: the retained widgets of active objects in
// their drawing order, with this frame's immediate-mode commands at their depth in the
// interface stack (engine/interface_layers.h).
#include <string_view>
#include <vector>

#include <imgui.h>

#include "engine/gui.h"
#include "engine/ui.h"

namespace engine {
class Engine;
}

namespace engine::gl {

class FontSet;

enum class VerticalAlign { Top, Middle };

struct TextBox {
  ImVec2 min, max;  // pixels
  float size = 16;  // pixel height of the font
  TextAlign align = TextAlign::Center;
  VerticalAlign valign = VerticalAlign::Middle;
  bool shrinkToFit = true;  // smaller type (down to 60 %) rather than spilling out of the box
};

// Lines of `text` wrapped to `wrap_width` (explicit line breaks kept), each with its width.
struct TextLine {
  const char* begin;
  const char* end;
  float width;
};
std::vector<TextLine> WrapText(ImFont& font, float size, std::string_view text, float wrap_width);

void DrawText(ImDrawList& list, const FontSet& fonts, const TextBox& box, std::string_view text,
              ImU32 color);

ImU32 ToImColor(const Color& c, float alpha_scale = 1.f);

class UiPainter {
 public:
  // Text sizes are fractions of the screen height, so the painter needs it.
  UiPainter(ImDrawList& list, const FontSet& fonts, float screen_height)
      : list_(list), fonts_(fonts), screen_height_(screen_height) {}

  void Paint(Engine& engine);
  void PaintElement(const UiElement& element, Vec2 pointer, bool pointer_down);
  void PaintGuiCommand(const GuiCommand& command);

 private:
  void Panel(const UiPanel& panel, ImVec2 min, ImVec2 max, float alpha);
  void Text(const UiText& text, ImVec2 min, ImVec2 max, float alpha);
  void Image(const UiImage& image, ImVec2 min, ImVec2 max, float alpha);
  void Slider(const UiSlider& slider, ImVec2 min, ImVec2 max, float alpha);
  void Button(const UiButton& button, ImVec2 min, ImVec2 max, float alpha, bool hovered,
              bool pressed);

  ImDrawList& list_;
  const FontSet& fonts_;
  float screen_height_;
  float text_scale_ = 1.f;  // the player's text size
  const InterfaceLayer* pressed_layer_ = nullptr;
};

}  // namespace engine::gl
