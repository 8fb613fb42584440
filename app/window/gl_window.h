#pragma once
// The SDL window and its GL context: OpenGL 3.3 core where the machine has it, else OpenGL ES
// 3.0, else a one-line reason.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/host/frame_host.h"
#include "engine/gl/shader_sources.h"

namespace app {

class GlWindow {
 public:
  // nullptr with a one-line reason when there is no display or no suitable GL.
  static std::unique_ptr<GlWindow> Open(const WindowOptions& options, std::string* error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  engine::gl::GlslDialect dialect() const { return dialect_; }
  const std::string& description() const { return description_; }  // "OpenGL 4.5 (Core ...)"
  bool vsync() const { return vsync_; }
  // Waits for the screen (adaptive where offered) or not; true when the driver took it.
  bool SetVsync(bool on);

  void DrawableSize(int* w, int* h) const;
  void WindowSize(int* w, int* h) const;
  // Asks for a drawable of this many pixels (window units follow the display's scale).
  bool Resize(int width, int height);
  // The display's dots per inch, or 160 where SDL reports none.
  float Dpi() const;
  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  engine::gl::GlslDialect dialect_ = engine::gl::GlslDialect::Core330;
  std::string description_;
  bool vsync_ = false;
  bool video_ = false;
};

}  // namespace app
