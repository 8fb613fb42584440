#pragma once
// The game's icon (desktop menus, the Android launcher), drawn by the same sprite code as the
// game's interface, so no picture file is kept anywhere.
#include <imgui.h>

#include "app/icon/draw_raster.h"

namespace app::icon {

// The icon in the square at `min` with sides of `size` pixels.
void DrawAppIcon(ImDrawList& list, ImVec2 min, float size);

// The icon as a `size` x `size` image. Uses an ImGui context of its own and leaves the caller's
// current.
RgbaImage RenderAppIcon(int size);

}  // namespace app::icon
