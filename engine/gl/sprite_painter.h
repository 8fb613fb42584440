#pragma once
// Pictures the window knows by name, drawn as vector shapes (the game ships no image files).
// Names are matched without regard to case.
#include <string_view>
#include <vector>

#include <imgui.h>

namespace engine::gl {

// Draws the named picture into [min, max] tinted with `color`, turned `rotation_degrees`
// clockwise about its middle (pictures drawn of lines and polygons turn; round ones look the
// same anyway); false for an unknown name (the caller then draws a plain fill). A radial picture
// (a ring) shows `fill` of itself, round from the top.
bool DrawSprite(ImDrawList& list, std::string_view name, ImVec2 min, ImVec2 max, ImU32 color,
                float rotation_degrees = 0, float fill = 1);
// Whether the picture fills round (its fill is the share shown) rather than from the left.
bool IsRadialSprite(std::string_view name);

bool IsKnownSprite(std::string_view name);

// Every name DrawSprite knows (aliases included), for tools and tests.
const std::vector<std::string_view>& KnownSprites();

}  // namespace engine::gl
