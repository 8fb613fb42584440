#include "app/icon/draw_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::icon {

namespace {

using Rgba = std::array<float, 4>;

Rgba Unpack(ImU32 c) {
  return {static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xff) / 255.f,
          static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xff) / 255.f,
          static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xff) / 255.f,
          static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xff) / 255.f};
}

Rgba Texel(const RgbaTexture& t, int x, int y) {
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  const unsigned char* p =
      t.pixels +
      (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

Rgba Sample(const RgbaTexture& t, float u, float v) {
  if (!t.pixels || t.width <= 0 || t.height <= 0) return {1, 1, 1, 1};
  const float x = u * static_cast<float>(t.width) - 0.5f;
  const float y = v * static_cast<float>(t.height) - 0.5f;
  const float fx = std::floor(x), fy = std::floor(y);
  const float ax = x - fx, ay = y - fy;
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const Rgba a = Texel(t, ix, iy), b = Texel(t, ix + 1, iy);
  const Rgba c = Texel(t, ix, iy + 1), d = Texel(t, ix + 1, iy + 1);
  Rgba out;
  for (size_t i = 0; i < 4; ++i)
    out[i] = (a[i] * (1 - ax) + b[i] * ax) * (1 - ay) + (c[i] * (1 - ax) + d[i] * ax) * ay;
  return out;
}

float Edge(const ImVec2& a, const ImVec2& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// With the triangle's area positive under Edge, these edges own the pixels exactly on them.
bool TopLeft(const ImVec2& a, const ImVec2& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dy < 0 || (dy == 0 && dx > 0);
}

struct Canvas {
  int width, height;
  std::vector<Rgba> px;  // premultiplied, as GL's blending leaves it

  void Blend(int x, int y, const Rgba& src) {
    Rgba& d = px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    const float a = src[3];
    for (size_t i = 0; i < 3; ++i) d[i] = src[i] * a + d[i] * (1 - a);
    d[3] = a + d[3] * (1 - a);
  }
};

void DrawTriangle(Canvas& canvas, const RgbaTexture& tex, const ImDrawVert* v0,
                  const ImDrawVert* v1, const ImDrawVert* v2, const ImVec4& clip) {
  float area = Edge(v0->pos, v1->pos, v2->pos.x, v2->pos.y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }
  const ImVec2 &p0 = v0->pos, &p1 = v1->pos, &p2 = v2->pos;
  const float min_x = std::max({clip.x, 0.f, std::min({p0.x, p1.x, p2.x})});
  const float min_y = std::max({clip.y, 0.f, std::min({p0.y, p1.y, p2.y})});
  const float max_x =
      std::min({clip.z, static_cast<float>(canvas.width), std::max({p0.x, p1.x, p2.x})});
  const float max_y =
      std::min({clip.w, static_cast<float>(canvas.height), std::max({p0.y, p1.y, p2.y})});
  if (min_x >= max_x || min_y >= max_y) return;
  const Rgba c0 = Unpack(v0->col), c1 = Unpack(v1->col), c2 = Unpack(v2->col);
  const bool own0 = TopLeft(p1, p2), own1 = TopLeft(p2, p0), own2 = TopLeft(p0, p1);
  // Pixel (x, y) is sampled at its centre (x + 0.5, y + 0.5), as GL does.
  for (int y = static_cast<int>(std::floor(min_y)); y < static_cast<int>(std::ceil(max_y)); ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    if (py < min_y || py >= max_y) continue;
    for (int x = static_cast<int>(std::floor(min_x)); x < static_cast<int>(std::ceil(max_x)); ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      if (px < min_x || px >= max_x) continue;
      const float w0 = Edge(p1, p2, px, py), w1 = Edge(p2, p0, px, py), w2 = Edge(p0, p1, px, py);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2)) continue;
      const float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
      const float u = l0 * v0->uv.x + l1 * v1->uv.x + l2 * v2->uv.x;
      const float v = l0 * v0->uv.y + l1 * v1->uv.y + l2 * v2->uv.y;
      const Rgba t = Sample(tex, u, v);
      Rgba src;
      for (size_t i = 0; i < 4; ++i) src[i] = (l0 * c0[i] + l1 * c1[i] + l2 * c2[i]) * t[i];
      canvas.Blend(x, y, src);
    }
  }
}

}  // namespace

RgbaImage Rasterize(const ImDrawData& data, const RgbaTexture& texture, int width, int height) {
  Canvas canvas{width, height,
                std::vector<Rgba>(static_cast<size_t>(width) * static_cast<size_t>(height),
                                  Rgba{0, 0, 0, 0})};
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;  // nothing the game's pictures use
      const ImVec4 clip(cmd.ClipRect.x - data.DisplayPos.x, cmd.ClipRect.y - data.DisplayPos.y,
                        cmd.ClipRect.z - data.DisplayPos.x, cmd.ClipRect.w - data.DisplayPos.y);
      for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset + i;
        const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
        DrawTriangle(canvas, texture, v + idx[0], v + idx[1], v + idx[2], clip);
      }
    }
  }
  RgbaImage image{width, height, std::vector<unsigned char>(canvas.px.size() * 4)};
  for (size_t i = 0; i < canvas.px.size(); ++i) {
    const Rgba& p = canvas.px[i];
    const float a = std::clamp(p[3], 0.f, 1.f);
    for (size_t c = 0; c < 3; ++c) {
      const float straight = a > 0 ? p[c] / a : 0;
      image.pixels[i * 4 + c] =
          static_cast<unsigned char>(std::lround(std::clamp(straight, 0.f, 1.f) * 255));
    }
    image.pixels[i * 4 + 3] = static_cast<unsigned char>(std::lround(a * 255));
  }
  return image;
}

}  // namespace app::icon
