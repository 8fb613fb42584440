#include "app/window/play_marks.h"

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

}  // namespace app
