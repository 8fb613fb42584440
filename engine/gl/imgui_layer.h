#pragma once
// Dear ImGui as a drawing layer only: the window's 2D elements are drawn through it, but it takes
// no input (taps reach the UI through the engine's input, as in headless runs).
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/gl/shader_sources.h"

namespace platform {
class AssetSource;
}

namespace engine::gl {

// The interface font among the font assets (DejaVu Sans, installed beside the game).
inline constexpr const char* kUiFontName = "DejaVuSans.ttf";

// The UI font baked at a few pixel sizes; text is drawn from the nearest size at or above the
// one asked for, scaled down, so it stays sharp on small and large screens.
class FontSet {
 public:
  void Add(ImFont* font) { fonts_.push_back(font); }
  ImFont* Pick(float pixel_size) const;
  bool empty() const { return fonts_.empty(); }

 private:
  std::vector<ImFont*> fonts_;  // ascending size
};

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Needs the GL context current. The font comes from `assets` (kUiFontName); without assets,
  // or with a missing or unreadable font, ImGui's built-in one is used, with a warning in the
  // developer log.
  bool Init(GlslDialect dialect, const platform::AssetSource* assets, std::string* error);
  void BeginFrame(int width, int height, float delta_seconds);
  void EndFrame();
  ImDrawList& drawList() { return *ImGui::GetForegroundDrawList(); }
  const FontSet& fonts() const { return fonts_; }

 private:
  ImGuiContext* context_ = nullptr;
  bool backend_ = false;
  std::vector<unsigned char> font_data_;  // owned here: the atlas only borrows it
  FontSet fonts_;
};

// Reads the font asset `name` into `data` if it is a usable TrueType font; otherwise a reason.
bool LoadFont(const platform::AssetSource& assets, const std::string& name,
              std::vector<unsigned char>* data, std::string* why);

}  // namespace engine::gl
