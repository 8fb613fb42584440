#pragma once
// Dear ImGui as a drawing layer only: the window's 2D elements are drawn through it, but it takes
// no input (taps reach the UI through the engine's input, as in headless runs).
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/gl/shader_sources.h"

namespace engine::gl {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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

  // Needs the GL context current. A missing or unreadable font falls back to ImGui's built-in
  // one with a warning in the developer log.
  bool Init(GlslDialect dialect, const std::string& font_path, std::string* error);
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

// Loads the font file into `data` if it is a usable TrueType font; otherwise a reason.
bool LoadFontFile(const std::string& path, std::vector<unsigned char>* data, std::string* why);

}  // namespace engine::gl
