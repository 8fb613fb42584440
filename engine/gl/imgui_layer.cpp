#include "engine/gl/imgui_layer.h"

#include <algorithm>
#include <optional>

#include <backends/imgui_impl_opengl3.h>
#include <stb/stb_truetype.h>

#include "engine/log.h"
#include "platform/asset_source.h"

namespace engine::gl {

namespace {
constexpr float kFontSizes[] = {16.f, 28.f, 48.f, 80.f};
}

ImFont* FontSet::Pick(float pixel_size) const {
  for (ImFont* f : fonts_)
    if (f->FontSize >= pixel_size) return f;
  return fonts_.empty() ? nullptr : fonts_.back();
}

bool LoadFont(const platform::AssetSource& assets, const std::string& name,
              std::vector<unsigned char>* data, std::string* why) {
  std::string error;
  const std::optional<std::string> bytes = assets.Read(platform::AssetKind::Font, name, &error);
  if (!bytes) {
    *why = assets.Describe(platform::AssetKind::Font, name) + " " + error;
    return false;
  }
  data->assign(bytes->begin(), bytes->end());
  stbtt_fontinfo info;
  const int offset = data->empty() ? -1 : stbtt_GetFontOffsetForIndex(data->data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, data->data(), offset)) {
    *why = assets.Describe(platform::AssetKind::Font, name) + " is not a TrueType font";
    data->clear();
    return false;
  }
  return true;
}

ImGuiLayer::~ImGuiLayer() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (backend_) ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

bool ImGuiLayer::Init(GlslDialect dialect, const platform::AssetSource* assets,
                      std::string* error) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  // Another layer's context may be current (ImGui keeps it so); this layer works in its own.
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own state is kept between runs
  io.LogFilename = nullptr;

  std::string why = "no font assets";
  if (assets && LoadFont(*assets, kUiFontName, &font_data_, &why)) {
    for (float size : kFontSizes) {
      ImFontConfig config;
      config.FontDataOwnedByAtlas = false;
      config.OversampleH = 2;
      config.OversampleV = 1;
      fonts_.Add(io.Fonts->AddFontFromMemoryTTF(font_data_.data(),
                                                static_cast<int>(font_data_.size()), size, &config,
                                                io.Fonts->GetGlyphRangesDefault()));
    }
  } else {
    engine::log::Warning("UI font unavailable (" + why + "), using the built-in font");
    fonts_.Add(io.Fonts->AddFontDefault());
  }

  if (!ImGui_ImplOpenGL3_Init(ImGuiGlslVersion(dialect))) {
    *error = "the UI renderer does not start on this GL context";
    return false;
  }
  backend_ = true;
  return true;
}

void ImGuiLayer::BeginFrame(int width, int height, float delta_seconds) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize =
      ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = delta_seconds > 0 ? delta_seconds : 1.f / 60.f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::gl
