#include "engine/gl/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/gl/imgui_layer.h"
#include "engine/gl/sprite_painter.h"
#include "engine/input.h"
#include "engine/transform.h"

namespace engine::gl {

namespace {

Color Scale(Color c, float factor) {
  return {std::min(c.r * factor, 1.f), std::min(c.g * factor, 1.f), std::min(c.b * factor, 1.f),
          c.a};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Greyed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {grey * 0.8f + 0.1f, grey * 0.8f + 0.1f, grey * 0.8f + 0.1f, c.a * 0.6f};
}

float Rounding(ImVec2 min, ImVec2 max) {
  return std::min({(max.y - min.y) * 0.18f, (max.x - min.x) * 0.18f, 14.f});
}

// The widest run of text between spaces and line breaks: the narrowest a box can be and still
// keep every word whole.
float WidestWord(ImFont& font, float size, std::string_view text) {
  float widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    if (end > start)
      widest = std::max(
          widest, font.CalcTextSizeA(size, FLT_MAX, 0, text.data() + start, text.data() + end).x);
    start = end + 1;
  }
  return widest;
}

}  // namespace

ImU32 ToImColor(const Color& c, float alpha_scale) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                                               std::clamp(c.b, 0.f, 1.f),
                                               std::clamp(c.a * alpha_scale, 0.f, 1.f)));
}

std::vector<TextLine> WrapText(ImFont& font, float size, std::string_view text, float wrap_width) {
  std::vector<TextLine> lines;
  const float scale = size / font.FontSize;
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  while (p <= end) {
    const char* line_end = std::find(p, end, '\n');
    const char* s = p;
    if (s == line_end) lines.push_back({s, s, 0});
    while (s < line_end) {
      const char* brk =
          wrap_width > 0 ? font.CalcWordWrapPositionA(scale, s, line_end, wrap_width) : line_end;
      if (brk == s) brk = s + 1;  // a single glyph wider than the box still goes somewhere
      const char* trimmed = brk;
      while (trimmed > s && trimmed[-1] == ' ') --trimmed;
      const float w = font.CalcTextSizeA(size, FLT_MAX, 0, s, trimmed).x;
      lines.push_back({s, trimmed, w});
      s = brk;
      while (s < line_end && *s == ' ') ++s;
    }
    if (line_end == end) break;
    p = line_end + 1;
  }
  return lines;
}

void DrawText(ImDrawList& list, const FontSet& fonts, const TextBox& box, std::string_view text,
              ImU32 color) {
  if (text.empty() || box.size <= 0) return;
  const float width = box.max.x - box.min.x, height = box.max.y - box.min.y;
  float size = box.size;
  ImFont* font = fonts.Pick(size);
  if (!font) return;
  std::vector<TextLine> lines = WrapText(*font, size, text, width);
  if (box.shrinkToFit) {
    // Smaller type before broken words: a narrow button (a portrait screen) shows "BACK", not
    // "BAC" over "K". Only a word too wide even at the smallest size is split.
    const float smallest = box.size * 0.45f;
    const auto fits = [&] {
      if (static_cast<float>(lines.size()) * size > height + 0.5f) return false;
      return WidestWord(*font, size, text) <= width + 0.5f;
    };
    while (size > smallest && !fits()) {
      size = std::max(size * 0.94f, smallest);
      font = fonts.Pick(size);
      lines = WrapText(*font, size, text, width);
    }
  }
  const float total = static_cast<float>(lines.size()) * size;
  float y = box.valign == VerticalAlign::Middle ? box.min.y + (height - total) / 2 : box.min.y;
  for (const TextLine& line : lines) {
    float x = box.min.x;
    if (box.align == TextAlign::Center) x += (width - line.width) / 2;
    if (box.align == TextAlign::Right) x += width - line.width;
    list.AddText(font, size, ImVec2(std::round(x), std::round(y)), color, line.begin, line.end);
    y += size;
  }
}

void UiPainter::Paint(Engine& engine) {
  const Input& input = engine.input();
  const Vec2 pointer = input.pointerPosition();
  const bool down = input.GetMouseButton(0);
  pressed_layer_ = engine.interfaceLayers().pressOwner();
  text_scale_ = engine.screen().textScale > 0 ? engine.screen().textScale : 1.f;
  // The immediate-mode pass draws at its depth in the interface stack, so what is seen on top
  // is what takes a press there: above the game's screens, below the advertising layers.
  bool gui_drawn = false;
  const auto paint_gui = [&] {
    for (const GuiCommand& command : engine.gui().commands()) PaintGuiCommand(command);
    gui_drawn = true;
  };
  for (UiElement* element : engine.ui().DrawList()) {
    if (!element || !element->enabled()) continue;
    if (!gui_drawn && element->order >= InterfaceLayers::kImmediateModeDepth) paint_gui();
    PaintElement(*element, pointer, down);
  }
  if (!gui_drawn) paint_gui();
}

void UiPainter::PaintElement(const UiElement& element, Vec2 pointer, bool pointer_down) {
  const float alpha = element.EffectiveAlpha();
  if (alpha <= 0.002f) return;
  Rect r = element.ScreenRect();
  const Vec3 scale = element.transform().localScale();
  if (scale.x != 1.f || scale.y != 1.f) {
    if (scale.x <= 0 || scale.y <= 0) return;
    r = {r.x, r.y + r.h * (1.f - scale.y) / 2, r.w * scale.x, r.h * scale.y};
  }
  const ImVec2 min(r.x, r.y), max(r.x + r.w, r.y + r.h);
  if (auto* panel = dynamic_cast<const UiPanel*>(&element)) return Panel(*panel, min, max, alpha);
  if (auto* text = dynamic_cast<const UiText*>(&element)) return Text(*text, min, max, alpha);
  if (auto* image = dynamic_cast<const UiImage*>(&element)) {
    // A picture may be turned about the screen's forward axis (a direction indicator):
    // positive angles turn it counter-clockwise as the player sees it.
    const Quat q = element.transform().localRotation();
    const float angle = 2.f * std::atan2(q.z, q.w);
    const int first = list_.VtxBuffer.Size;
    Image(*image, min, max, alpha);
    if (std::abs(angle) > 1e-4f) {
      const float c = std::cos(angle), s = std::sin(angle);
      const ImVec2 mid((min.x + max.x) / 2, (min.y + max.y) / 2);
      for (int i = first; i < list_.VtxBuffer.Size; ++i) {
        ImVec2& v = list_.VtxBuffer[i].pos;
        const float x = v.x - mid.x, y = v.y - mid.y;
        v = ImVec2(mid.x + x * c + y * s, mid.y - x * s + y * c);  // screen y runs down
      }
    }
    return;
  }
  if (auto* slider = dynamic_cast<const UiSlider*>(&element))
    return Slider(*slider, min, max, alpha);
  if (auto* button = dynamic_cast<const UiButton*>(&element)) {
    const bool over = r.Contains(pointer) && button->CanBeClicked();
    // Drawn pressed only under a press its own layer took, not one held from elsewhere.
    const bool pressed = over && pointer_down && pressed_layer_ &&
                         pressed_layer_ == button->engine().ui().LayerOf(*button);
    return Button(*button, min, max, alpha, over, pressed);
  }
}

void UiPainter::Panel(const UiPanel& panel, ImVec2 min, ImVec2 max, float alpha) {
  list_.AddRectFilled(min, max, ToImColor(panel.color, alpha));
}

void UiPainter::Text(const UiText& text, ImVec2 min, ImVec2 max, float alpha) {
  TextBox box;
  box.min = min;
  box.max = max;
  box.size = text.fontSize * screen_height_ * text_scale_;
  box.align = text.align;
  DrawText(list_, fonts_, box, text.text, ToImColor(text.color, alpha));
}

void UiPainter::Image(const UiImage& image, ImVec2 min, ImVec2 max, float alpha) {
  const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
  if (fill <= 0) return;
  const ImU32 color = ToImColor(image.color, alpha);
  const ImVec2 fill_max(min.x + (max.x - min.x) * fill, max.y);
  if (image.sprite.empty() || !IsKnownSprite(image.sprite)) {
    list_.AddRectFilled(min, fill_max, color);
    return;
  }
  if (IsRadialSprite(image.sprite) || fill >= 0.999f) {
    DrawSprite(list_, image.sprite, min, max, color, image.rotation, fill);
    return;
  }
  list_.PushClipRect(min, fill_max, true);
  DrawSprite(list_, image.sprite, min, max, color, image.rotation);
  list_.PopClipRect();
}

void UiPainter::Slider(const UiSlider& slider, ImVec2 min, ImVec2 max, float alpha) {
  const float span = slider.maxValue - slider.minValue;
  const float t = span != 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.f, 1.f) : 0;
  const float rounding = Rounding(min, max);
  list_.AddRectFilled(min, max, ToImColor({0.08f, 0.09f, 0.11f, 0.85f}, alpha), rounding);
  if (t > 0) {
    const ImVec2 fill_max(min.x + (max.x - min.x) * t, max.y);
    list_.AddRectFilled(min, fill_max, ToImColor(slider.fillColor, alpha), rounding);
  }
  list_.AddRect(min, max, ToImColor({1, 1, 1, 0.35f}, alpha), rounding, 0, 1.5f);
  if (slider.showHandle) {
    const float radius = (max.y - min.y) * 0.75f;
    const ImVec2 at(min.x + (max.x - min.x) * t, (min.y + max.y) / 2);
    list_.AddCircleFilled(at, radius, ToImColor({0.97f, 0.95f, 0.9f, 1}, alpha), 24);
    list_.AddCircle(at, radius, ToImColor({0.1f, 0.08f, 0.06f, 0.8f}, alpha), 24, 2.f);
  }
}

void UiPainter::Button(const UiButton& button, ImVec2 min, ImVec2 max, float alpha, bool hovered,
                       bool pressed) {
  // A button that cannot take a tap is greyed, so the player sees it before trying.
  const bool live = button.CanBeClicked();
  Color fill = button.color;
  if (!live)
    fill = Greyed(fill);
  else if (pressed)
    fill = Scale(fill, 0.8f);
  else if (hovered)
    fill = Scale(fill, 1.25f);
  const float rounding = Rounding(min, max);
  list_.AddRectFilled(min, max, ToImColor(fill, alpha), rounding);
  list_.AddRect(min, max, ToImColor({1, 1, 1, live ? 0.45f : 0.2f}, alpha), rounding, 0,
                std::max(1.5f, (max.y - min.y) * 0.03f));
  const Color ink = live ? Color::White() : Color{0.75f, 0.75f, 0.75f, 0.7f};
  const float w = max.x - min.x, h = max.y - min.y, pad = std::min(h * 0.15f, w * 0.08f);
  float label_size = h * 0.45f;
  if (!button.sprite.empty() && IsKnownSprite(button.sprite)) {
    if (button.label.empty()) {
      DrawSprite(list_, button.sprite, ImVec2(min.x + pad, min.y + pad),
                 ImVec2(max.x - pad, max.y - pad), ToImColor(ink, alpha));
    } else if (w >= 2.2f * h) {
      // A wide button: picture on the left, label beside it.
      DrawSprite(list_, button.sprite, ImVec2(min.x + pad, min.y + pad),
                 ImVec2(min.x + h - pad, max.y - pad), ToImColor(ink, alpha));
      min.x += h - pad;
    } else {
      // A squarish one (portrait layouts) has no room beside the picture: label below it.
      const float picture_bottom = min.y + h * 0.62f;
      DrawSprite(list_, button.sprite, ImVec2(min.x + pad, min.y + pad),
                 ImVec2(max.x - pad, picture_bottom), ToImColor(ink, alpha));
      min.y = picture_bottom;
      max.y -= pad * 0.5f;
      label_size = h * 0.3f;
    }
  }
  if (!button.label.empty()) {
    TextBox box;
    box.min = ImVec2(min.x + pad, min.y);
    box.max = ImVec2(max.x - pad, max.y);
    box.size = label_size * text_scale_;
    DrawText(list_, fonts_, box, button.label, ToImColor(ink, alpha));
  }
}

void UiPainter::PaintGuiCommand(const GuiCommand& command) {
  const ImVec2 min(command.rect.x, command.rect.y);
  const ImVec2 max(command.rect.x + command.rect.w, command.rect.y + command.rect.h);
  const GuiStyle& style = command.style;
  Color background = Multiply(style.background, command.tint);
  const GuiStyleState& state =
      command.pressed ? style.active : (command.hovered ? style.hover : style.normal);
  if (command.kind == GuiCommand::Kind::Button) {
    if (command.pressed)
      background = Scale(background, 0.8f);
    else if (command.hovered)
      background = Scale(background, 1.2f);
  }
  const float rounding = command.kind == GuiCommand::Kind::Button ? Rounding(min, max) * 0.5f : 0;
  list_.AddRectFilled(min, max, ToImColor(background), rounding);
  if (command.kind == GuiCommand::Kind::Button)
    list_.AddRect(min, max, ToImColor(Multiply({1, 1, 1, 0.3f}, command.tint)), rounding, 0, 1.f);
  TextBox box;
  const float pad = 4;
  box.min = ImVec2(min.x + pad, min.y + pad);
  box.max = ImVec2(max.x - pad, max.y - pad);
  box.size = static_cast<float>(style.fontSize > 0 ? style.fontSize : 14) * text_scale_;
  box.valign = command.kind == GuiCommand::Kind::Box ? VerticalAlign::Top : VerticalAlign::Middle;
  DrawText(list_, fonts_, box, command.text, ToImColor(Multiply(state.textColor, command.tint)));
}

}  // namespace engine::gl
