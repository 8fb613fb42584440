#pragma once
// Pictures the window knows by name, drawn as vector shapes (the game ships no image files).
// Names are matched without regard to case.
#include <string_view>
#include <vector>

#include <imgui.h>

namespace engine::gl {

// Draws the named picture into [min, max] tinted with `color`; false for an unknown name (the
// caller then draws a plain fill).
bool DrawSprite(ImDrawList& list, std::string_view name, ImVec2 min, ImVec2 max, ImU32 color);

bool IsKnownSprite(std::string_view name);

// Every name DrawSprite knows (aliases included), for tools and tests.
const std::vector<std::string_view>& KnownSprites();

}  // namespace engine::gl
