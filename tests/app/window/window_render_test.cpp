// The real window and renderer, drawn off any desktop: SDL picks whatever display there is
// (Xvfb in CI); without one the tests are skipped.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "app/window/screenshot.h"
#include "app/window/tools/screenshot_check.h"
#include "app/window/window_host.h"
#include "engine/engine.h"
#include "engine/gl/gl_renderer.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "platform/memory_asset_source.h"

// Under AddressSanitizer: the GL driver and D-Bus keep allocations to process exit and are
// unloaded before the leak report, so their stacks cannot be suppressed by name. Memory errors
// are still caught here; leaks of the window code are covered by the tests without a window.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}

namespace app {
namespace {

using engine::MeshRenderer;

class WindowRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No desktop (a plain CI shell): draw off screen, which the game only does when asked.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
    dir_ = std::filesystem::temp_directory_path() /
           ("ew_window_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    eng_.RegisterScene("Shot", [](engine::Scene& s) {
      auto& cam = s.CreateObject("Camera");
      cam.transform().SetLocalPosition({0, 1.5f, -6});
      cam.AddComponent<engine::Camera>();
      auto& ground = s.CreateObject("Ground").AddComponent<MeshRenderer>();
      ground.shape = MeshRenderer::Shape::Plane;
      ground.size = {200, 1, 200};
      ground.color = {0.3f, 0.55f, 0.2f, 1};
      auto& box = s.CreateObject("Target");
      box.transform().SetLocalPosition({0, 1.5f, 0});
      auto& m = box.AddComponent<MeshRenderer>();
      m.color = {0.9f, 0.1f, 0.1f, 1};
      m.emissive = true;  // its colour is exact, whatever the light
      m.size = {1.2f, 1.2f, 1.2f};
      auto& button = s.CreateObject("PlayBtn").AddComponent<engine::UiButton>();
      button.rect = {0.7f, 0.8f, 0.25f, 0.15f};
      button.color = {0.1f, 0.3f, 0.95f, 1};
      button.label = "Play";
      button.onClick = [] {};
    });
    eng_.environment().hourOfDay = 12;
  }
  void TearDown() override {
    host_.reset();
    std::filesystem::remove_all(dir_);
  }
  bool Open(int w = 320, int h = 240) {
    WindowOptions options;
    options.width = w;
    options.height = h;
    std::string error;
    host_ = CreateWindowHost(eng_, options, &error);
    if (!host_) skip_reason_ = error;
    return host_ != nullptr;
  }
  shots::Image Shoot(const std::string& name) {
    const std::string path = (dir_ / name).string();
    std::string error;
    EXPECT_TRUE(host_->Screenshot(path, &error)) << error;
    auto image = shots::LoadImage(path, &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : shots::Image{};
  }

  engine::Engine eng_;
  std::unique_ptr<FrameHost> host_;
  std::string skip_reason_;
  std::filesystem::path dir_;
};

TEST_F(WindowRenderTest, ScreenshotShowsSkyGroundObjectsAndButtons) {
  if (!Open()) GTEST_SKIP() << skip_reason_;
  eng_.StartScene("Shot");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(host_->PumpEvents(eng_));
    eng_.Step(host_->NextFrameSeconds());
    host_->EndFrame(eng_);
  }
  EXPECT_EQ(eng_.screen().width, 320);
  const shots::Image img = Shoot("level.png");
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 240);
  EXPECT_GT(shots::LuminanceStdDev(img), 10.f);
  EXPECT_TRUE(shots::LooksLikeSky(shots::DominantColor(img, {0, 0, 1, 0.2f})));
  const shots::Rgb ground = shots::DominantColor(img, {0, 0.8f, 0.6f, 0.2f});
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);
  // The box straight ahead at the centre of the view, unlit red under fog.
  const shots::Rgb box = shots::DominantColor(img, {0.45f, 0.4f, 0.1f, 0.1f});
  EXPECT_GT(box.r, 150.f);
  EXPECT_LT(box.g, 90.f);
  // The button where its rectangle says.
  const shots::Rgb button = shots::DominantColor(img, {0.72f, 0.82f, 0.05f, 0.05f});
  EXPECT_GT(button.b, 180.f);
  EXPECT_LT(button.r, 80.f);
}

TEST_F(WindowRenderTest, NonInteractableButtonsAreGreyed) {
  if (!Open()) GTEST_SKIP() << skip_reason_;
  eng_.StartScene("Shot");
  eng_.Step(1.f / 60);
  const shots::Rgb live = shots::DominantColor(Shoot("live.png"), {0.72f, 0.82f, 0.05f, 0.05f});
  eng_.Find("PlayBtn")->GetComponent<engine::UiButton>()->interactable = false;
  const shots::Rgb dead = shots::DominantColor(Shoot("dead.png"), {0.72f, 0.82f, 0.05f, 0.05f});
  EXPECT_GT(shots::ColorDistance(live, dead), 60.f);
  EXPECT_LT(std::abs(dead.b - dead.r), 40.f) << "greyed, not just darker blue";
}

TEST_F(WindowRenderTest, TheSameShadersDrawOnOpenGlEs3) {
  // Phones and tablets have OpenGL ES 3.0 only: the scene and the interface must draw there too.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("es", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 320,
                                        240, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  std::vector<unsigned char> rgb;
  std::string error;
  bool built = false;
  if (context) {
    SDL_GL_MakeCurrent(window, context);
    auto renderer = engine::gl::GlRenderer::Create(engine::gl::GlslDialect::Es300, &error);
    built = renderer != nullptr;
    if (renderer) {
      eng_.StartScene("Shot");
      eng_.screen().width = 320;
      eng_.screen().height = 240;
      // Light rain and a starry sky: every pass of the renderer draws.
      eng_.environment().rain = 0.3f;
      eng_.environment().starVisibility = 1;
      renderer->Render(eng_);
      rgb = ReadBackBuffer(320, 240);
    }
  }
  const bool had_context = context != nullptr;
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!had_context) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
  ASSERT_TRUE(built) << error;
  const shots::Image img{320, 240, rgb};
  EXPECT_TRUE(shots::LooksLikeSky(shots::DominantColor(img, {0, 0, 1, 0.2f})));
  const shots::Rgb box = shots::DominantColor(img, {0.45f, 0.4f, 0.1f, 0.1f});
  EXPECT_GT(box.r, 150.f);
  EXPECT_LT(box.g, 90.f);
  const shots::Rgb button = shots::DominantColor(img, {0.72f, 0.82f, 0.05f, 0.05f});
  EXPECT_GT(button.b, 180.f) << "the interface draws too";
}

TEST_F(WindowRenderTest, MissingFontFallsBackWithAWarning) {
  if (!Open()) GTEST_SKIP() << skip_reason_;
  engine::LogCapture log;
  std::string error;
  platform::MemoryAssetSource no_font;
  auto renderer =
      engine::gl::GlRenderer::Create(engine::gl::GlslDialect::Core330, &error, &no_font);
  ASSERT_TRUE(renderer) << error;
  EXPECT_TRUE(log.Contains("UI font unavailable"));
  EXPECT_FALSE(renderer->fonts().empty());
}

TEST_F(WindowRenderTest, ScreenshotToAnUnwritablePlaceFailsWithAReason) {
  if (!Open()) GTEST_SKIP() << skip_reason_;
  eng_.StartScene("Shot");
  std::string error;
  EXPECT_FALSE(host_->Screenshot("", &error));
  EXPECT_FALSE(error.empty());
  std::ofstream((dir_ / "file").string()) << "x";
  EXPECT_FALSE(host_->Screenshot((dir_ / "file" / "shot.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace app
