#pragma once
// Marks the window draws over the game: the aim point while the pointer is captured in play, and
// the pointer a gamepad steers through the menus (the system's cursor only follows the mouse).
#include <imgui.h>

#include "engine/math.h"

namespace engine::gl {
class FontSet;
}

namespace app {

void DrawAimPoint(ImDrawList& list, float screen_width, float screen_height);
void DrawPadPointer(ImDrawList& list, engine::Vec2 position, float screen_height);
// The frame-time readout the player can switch on: milliseconds a frame and frames a second,
// small, in the top right corner under the HUD's timer.
void DrawFrameTime(ImDrawList& list, const engine::gl::FontSet& fonts, float frame_ms,
                   float screen_width, float screen_height);

}  // namespace app
