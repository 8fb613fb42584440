#include "app/window/gl_window.h"

#include <cstdio>
#include <cstring>

#include "engine/gl/gl_api.h"
#include "engine/screen_metrics.h"

namespace app {

namespace {

struct ContextKind {
  int profile;
  int major, minor;
  engine::gl::GlslDialect dialect;
  const char* name;
};

#ifdef __ANDROID__
// A phone has only OpenGL ES (and one window, which is not made twice).
constexpr ContextKind kKinds[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, engine::gl::GlslDialect::Es300, "OpenGL ES 3.0"},
};
#else
constexpr ContextKind kKinds[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, engine::gl::GlslDialect::Core330, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, engine::gl::GlslDialect::Es300, "OpenGL ES 3.0"},
};
#endif

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options, std::string* error) {
  std::unique_ptr<GlWindow> w(new GlWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->video_ = true;
  // Without a desktop SDL falls back to drawing off screen, where nobody would see the game. Only
  // a run that asks for that driver (SDL_VIDEODRIVER=offscreen, as the window tests do) gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool unseen =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (unseen && (!asked || !*asked)) {
    *error = "there is no display to open the window on (set DISPLAY, or run with --headless)";
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = options.width > 0 ? options.width : 1280;
  const int height = options.height > 0 ? options.height : 720;

  std::string last_error;
  for (const ContextKind& kind : kKinds) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The window is made anew for each kind: its pixel format can depend on the context.
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
      *error = std::string("cannot open a window: ") + SDL_GetError();
      return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->dialect_ = kind.dialect;
      break;
    }
    last_error = SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    *error = "this machine has neither OpenGL 3.3 nor OpenGL ES 3.0 (" + last_error + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->description_ = std::string(version ? version : "unknown GL") + " on " +
                    (renderer ? renderer : "an unknown renderer");
  // Adaptive sync where offered, plain vsync otherwise; without either the host paces itself.
  w->vsync_ = w->SetVsync(true);
  return w;
}

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::DrawableSize(int* w, int* h) const {
  SDL_GL_GetDrawableSize(window_, w, h);
}
void GlWindow::WindowSize(int* w, int* h) const {
  SDL_GetWindowSize(window_, w, h);
}

bool GlWindow::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  WindowSize(&ww, &wh);
  DrawableSize(&dw, &dh);
  const float sx = ww > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
  const float sy = wh > 0 && dh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
  SDL_SetWindowSize(window_, static_cast<int>(static_cast<float>(width) / sx + 0.5f),
                    static_cast<int>(static_cast<float>(height) / sy + 0.5f));
  return true;
}

float GlWindow::Dpi() const {
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // Without a reported density the screen counts as the 160 dpi baseline (engine/screen_metrics.h).
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0)
    return engine::kBaselineDpi;
  return ddpi;
}

bool GlWindow::SetVsync(bool on) {
  if (!on) {
    vsync_ = false;
    return SDL_GL_SetSwapInterval(0) == 0;
  }
  vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  return vsync_;
}

}  // namespace app
