#include "app/icon/app_icon.h"

#include <cstdint>

#include "engine/gl/sprite_painter.h"

namespace app::icon {

namespace {
constexpr ImU32 kNight = IM_COL32(22, 40, 38, 255);
constexpr ImU32 kPine = IM_COL32(12, 26, 24, 255);
constexpr ImU32 kFlame = IM_COL32(255, 124, 28, 255);
}  // namespace

void DrawAppIcon(ImDrawList& l, ImVec2 min, float size) {
  auto at = [&](float x, float y) { return ImVec2(min.x + x * size, min.y + y * size); };
  l.AddRectFilled(at(0.04f, 0.04f), at(0.96f, 0.96f), kNight, size * 0.2f);
  // A warm glow, then the woods on either side, then the flame in front.
  l.AddCircleFilled(at(0.5f, 0.58f), size * 0.36f, IM_COL32(255, 110, 30, 36));
  l.AddCircleFilled(at(0.5f, 0.6f), size * 0.25f, IM_COL32(255, 140, 40, 48));
  auto pine = [&](float x, float top, float width) {
    const float h = 0.86f - top;
    l.AddTriangleFilled(at(x, top), at(x - width * 0.7f, top + h * 0.6f),
                        at(x + width * 0.7f, top + h * 0.6f), kPine);
    l.AddTriangleFilled(at(x, top + h * 0.3f), at(x - width, 0.86f), at(x + width, 0.86f), kPine);
  };
  pine(0.2f, 0.3f, 0.14f);
  pine(0.8f, 0.38f, 0.13f);
  l.AddRectFilled(at(0.08f, 0.84f), at(0.92f, 0.9f), kPine, size * 0.03f);
  engine::gl::DrawSprite(l, "ember", at(0.22f, 0.16f), at(0.78f, 0.86f), kFlame);
}

RgbaImage RenderAppIcon(int size) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplaySize = ImVec2(static_cast<float>(size), static_cast<float>(size));
  io.DeltaTime = 1.f / 60;
  unsigned char* atlas = nullptr;
  int atlas_w = 0, atlas_h = 0;
  io.Fonts->GetTexDataAsRGBA32(&atlas, &atlas_w, &atlas_h);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));

  ImGui::NewFrame();
  DrawAppIcon(*ImGui::GetForegroundDrawList(), ImVec2(0, 0), static_cast<float>(size));
  ImGui::Render();
  RgbaImage image = Rasterize(*ImGui::GetDrawData(), {atlas_w, atlas_h, atlas}, size, size);

  ImGui::DestroyContext(context);
  ImGui::SetCurrentContext(previous);
  return image;
}

}  // namespace app::icon
