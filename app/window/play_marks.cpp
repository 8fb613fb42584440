#include "app/window/play_marks.h"

#include <algorithm>
#include <cstdio>

#include "engine/gl/ui_painter.h"

#include <algorithm>

#include "engine/gl/sprite_painter.h"

namespace app {

void DrawAimPoint(ImDrawList& list, float screen_width, float screen_height) {
  // Shots leave from the middle of the view; a dark copy under the light one keeps the mark
  // readable against sky and snow alike.
  const float r = std::max(8.f, 0.022f * screen_height);
  const ImVec2 c(screen_width / 2, screen_height / 2);
  const float shadow = std::max(1.f, r * 0.08f);
  engine::gl::DrawSprite(list, "crosshair", ImVec2(c.x - r + shadow, c.y - r + shadow),
                         ImVec2(c.x + r + shadow, c.y + r + shadow), IM_COL32(0, 0, 0, 140));
  engine::gl::DrawSprite(list, "crosshair", ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r),
                         IM_COL32(255, 255, 255, 220));
}

void DrawPadPointer(ImDrawList& list, engine::Vec2 position, float screen_height) {
  const float r = std::max(6.f, 0.014f * screen_height);
  const ImVec2 c(position.x, position.y);
  list.AddCircleFilled(c, r, IM_COL32(255, 190, 60, 200), 24);
  list.AddCircle(c, r, IM_COL32(20, 20, 20, 220), 24, std::max(1.5f, r * 0.2f));
}

void DrawFrameTime(ImDrawList& list, const engine::gl::FontSet& fonts, float frame_ms,
                   float screen_width, float screen_height) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f ms  %.0f fps", frame_ms,
                frame_ms > 0 ? 1000.f / frame_ms : 0.f);
  const float size = std::max(12.f, screen_height * 0.024f);
  engine::gl::TextBox box;
  // The top right, under the HUD's timer and above the touch controls' pause button.
  const float w = size * 9;
  box.min = ImVec2(screen_width - screen_height * 0.02f - w, screen_height * 0.11f);
  box.max = ImVec2(box.min.x + w, box.min.y + size * 1.4f);
  box.size = size;
  box.align = engine::TextAlign::Left;
  list.AddRectFilled(ImVec2(box.min.x - 4, box.min.y), box.max, IM_COL32(0, 0, 0, 140), 4.f);
  engine::gl::DrawText(list, fonts, box, text, IM_COL32(240, 236, 225, 255));
}

}  // namespace app
