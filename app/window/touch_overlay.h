#pragma once
// Draws the on-screen touch controls over the game (half transparent, lit while held).
#include <imgui.h>

namespace engine::gl {
class FontSet;
}

namespace app {

class TouchControls;

void DrawTouchControls(ImDrawList& list, const engine::gl::FontSet& fonts,
                       const TouchControls& controls);

}  // namespace app
