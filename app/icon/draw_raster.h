#pragma once
// Draws what ImGui recorded (ImDrawData) into an image on the CPU, the way the GL backend draws it
// on the screen: textured, vertex-coloured triangles blended over what lies below, each command
// inside its clip rectangle. It lets build tools turn the game's vector pictures into PNG files
// without a GL context or a display.
#include <vector>

#include <imgui.h>

namespace app::icon {

// RGBA, 8 bits a channel, rows from the top.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // straight (not premultiplied) alpha

  const unsigned char* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                   4];
  }
};

// The texture every command samples (ImGui's font atlas, whose white pixel plain shapes use).
struct RgbaTexture {
  int width = 0;
  int height = 0;
  const unsigned char* pixels = nullptr;
};

// A transparent image of `width` x `height` with `data` drawn into it. Triangles share edges
// without double blending (top-left fill rule); textures are sampled bilinearly.
RgbaImage Rasterize(const ImDrawData& data, const RgbaTexture& texture, int width, int height);

}  // namespace app::icon
