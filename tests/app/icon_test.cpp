// The icon is drawn by the sprite code and rasterised on the CPU as GL would draw it.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/icon/app_icon.h"
#include "app/icon/draw_raster.h"

namespace app::icon {
namespace {

// An ImGui frame of `size` pixels whose foreground list a test draws into, without anti-aliased
// fringes unless asked, so edges fall on whole pixels.
class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kSize, kSize);
    io.DeltaTime = 1.f / 60;
    io.Fonts->GetTexDataAsRGBA32(&atlas_.pixels_rw, &atlas_.width, &atlas_.height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
    ImGui::NewFrame();
    list_ = ImGui::GetForegroundDrawList();
    list_->Flags &= ~(ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines);
  }
  void TearDown() override { ImGui::DestroyContext(context_); }

  RgbaImage Draw() {
    ImGui::Render();
    return Rasterize(*ImGui::GetDrawData(), {atlas_.width, atlas_.height, atlas_.pixels_rw}, kSize,
                     kSize);
  }
  static void ExpectPixel(const RgbaImage& image, int x, int y, int r, int g, int b, int a) {
    const unsigned char* p = image.At(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(p[3], a, 1);
    if (a == 0) return;
    EXPECT_NEAR(p[0], r, 1);
    EXPECT_NEAR(p[1], g, 1);
    EXPECT_NEAR(p[2], b, 1);
  }

  static constexpr int kSize = 32;
  struct {
    unsigned char* pixels_rw = nullptr;
    int width = 0, height = 0;
  } atlas_;
  ImGuiContext* context_ = nullptr;
  ImDrawList* list_ = nullptr;
};

TEST_F(RasterTest, FillsExactlyThePixelsWhoseCentresAreInside) {
  list_->AddRectFilled(ImVec2(8, 4), ImVec2(20, 12), IM_COL32(255, 0, 0, 255));
  const RgbaImage image = Draw();
  ASSERT_EQ(image.width, kSize);
  ASSERT_EQ(image.pixels.size(), size_t{kSize} * kSize * 4);
  int covered = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) covered += image.At(x, y)[3] > 0;
  EXPECT_EQ(covered, 12 * 8);
  ExpectPixel(image, 8, 4, 255, 0, 0, 255);
  ExpectPixel(image, 19, 11, 255, 0, 0, 255);
  ExpectPixel(image, 20, 11, 0, 0, 0, 0);
  ExpectPixel(image, 7, 4, 0, 0, 0, 0);
}

TEST_F(RasterTest, TranslucentShapesBlendOnceAndOverWhatIsBelow) {
  // A rectangle is two triangles: the shared diagonal must not be blended twice.
  list_->AddRectFilled(ImVec2(0, 0), ImVec2(16, 16), IM_COL32(0, 0, 255, 128));
  list_->AddRectFilled(ImVec2(16, 0), ImVec2(32, 16), IM_COL32(255, 0, 0, 255));
  list_->AddRectFilled(ImVec2(16, 0), ImVec2(32, 16), IM_COL32(0, 0, 255, 128));
  const RgbaImage image = Draw();
  for (int i = 0; i < 16; ++i) {
    ExpectPixel(image, i, i, 0, 0, 255, 128);       // on the diagonal
    ExpectPixel(image, i, 15 - i, 0, 0, 255, 128);  // off it
  }
  ExpectPixel(image, 24, 8, 127, 0, 128, 255);  // half blue over red
  ExpectPixel(image, 8, 24, 0, 0, 0, 0);
}

TEST_F(RasterTest, ClipRectanglesAndTheImageBorderCutShapes) {
  list_->PushClipRect(ImVec2(0, 0), ImVec2(10, 32));
  list_->AddRectFilled(ImVec2(-8, 0), ImVec2(40, 40), IM_COL32(0, 255, 0, 255));
  list_->PopClipRect();
  const RgbaImage image = Draw();
  ExpectPixel(image, 0, 31, 0, 255, 0, 255);
  ExpectPixel(image, 9, 0, 0, 255, 0, 255);
  ExpectPixel(image, 10, 0, 0, 0, 0, 0);
  ExpectPixel(image, 31, 31, 0, 0, 0, 0);
}

TEST(AppIcon, IsARoundedTileWithTheFlameAtEverySize) {
  ImGuiContext* callers = ImGui::CreateContext();
  for (int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const RgbaImage icon = RenderAppIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    EXPECT_EQ(icon.At(0, 0)[3], 0) << "rounded, transparent corners";
    EXPECT_EQ(icon.At(size - 1, size - 1)[3], 0);
    EXPECT_EQ(icon.At(size / 2, size / 10)[3], 255) << "an opaque tile";
    int flame = 0;  // warm, bright pixels
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const unsigned char* p = icon.At(x, y);
        flame += p[3] == 255 && p[0] > 200 && p[1] > 80 && p[2] < 120;
      }
    EXPECT_GT(flame, size * size / 20);
  }
  EXPECT_EQ(ImGui::GetCurrentContext(), callers);
  ImGui::DestroyContext(callers);
}

}  // namespace
}  // namespace app::icon
