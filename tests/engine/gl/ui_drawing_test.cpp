// The 2D drawing without a GL context: ImGui records into draw lists on the CPU.
#include <imgui.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/gl/imgui_layer.h"
#include "engine/gl/sprite_painter.h"
#include "engine/gl/ui_painter.h"

namespace engine::gl {
namespace {

class UiDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    fonts_.Add(io.Fonts->AddFontDefault());
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.f / 60;
    ImGui::NewFrame();
    list_ = ImGui::GetForegroundDrawList();
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }
  // Bounds of the vertices added since `first`.
  ImVec4 Bounds(int first) const {
    ImVec4 b(1e9f, 1e9f, -1e9f, -1e9f);
    for (int i = first; i < list_->VtxBuffer.Size; ++i) {
      const ImVec2 p = list_->VtxBuffer[i].pos;
      b = ImVec4(std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y));
    }
    return b;
  }

  ImGuiContext* context_ = nullptr;
  ImDrawList* list_ = nullptr;
  FontSet fonts_;
};

TEST_F(UiDrawingTest, EverySpriteDrawsInsideItsBox) {
  ASSERT_FALSE(KnownSprites().empty());
  for (std::string_view name : KnownSprites()) {
    SCOPED_TRACE(std::string(name));
    const int first = list_->VtxBuffer.Size;
    ASSERT_TRUE(DrawSprite(*list_, name, ImVec2(100, 100), ImVec2(200, 160), IM_COL32_WHITE));
    ASSERT_GT(list_->VtxBuffer.Size, first);
    const ImVec4 b = Bounds(first);
    const float aa = 2;  // anti-aliasing fringe
    EXPECT_GE(b.x, 100 - aa);
    EXPECT_GE(b.y, 100 - aa);
    EXPECT_LE(b.z, 200 + aa);
    EXPECT_LE(b.w, 160 + aa);
  }
  EXPECT_TRUE(IsKnownSprite("Sound_Off")) << "names match without regard to case";
  EXPECT_FALSE(IsKnownSprite("no such picture"));
  EXPECT_FALSE(DrawSprite(*list_, "", ImVec2(0, 0), ImVec2(10, 10), IM_COL32_WHITE));
}

TEST_F(UiDrawingTest, TextWrapsToTheBoxAndKeepsLineBreaks) {
  ImFont& font = *fonts_.Pick(13);
  const auto lines = WrapText(font, 13, "the quick brown fox jumps over the lazy dog", 80);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const TextLine& l : lines) {
    EXPECT_LE(l.width, 80.5f);
    EXPECT_NE(*l.begin, ' ') << "no line starts with the space it broke at";
    joined += std::string(l.begin, l.end) + " ";
  }
  EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog ");

  const auto breaks = WrapText(font, 13, "a\n\nb", 500);
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_EQ(breaks[1].begin, breaks[1].end);
  // A word wider than the box still comes out, glyph by glyph if it must, and ends.
  const auto long_word = WrapText(font, 13, "Supercalifragilistic", 5);
  EXPECT_GE(long_word.size(), 2u);
}

TEST_F(UiDrawingTest, LongTextShrinksToFitItsBox) {
  TextBox box;
  box.min = ImVec2(10, 10);
  box.max = ImVec2(110, 40);
  box.size = 24;
  const int first = list_->VtxBuffer.Size;
  DrawText(*list_, fonts_, box, "Reward: 500", IM_COL32_WHITE);
  const ImVec4 b = Bounds(first);
  EXPECT_GE(b.x, 10 - 1.f);
  EXPECT_LE(b.z, 110 + 1.f);
  const int before_empty = list_->VtxBuffer.Size;
  DrawText(*list_, fonts_, box, "", IM_COL32_WHITE);
  EXPECT_EQ(list_->VtxBuffer.Size, before_empty);
}

TEST_F(UiDrawingTest, NarrowBoxesShrinkTheTypeBeforeBreakingAWord) {
  // A portrait screen's narrow buttons: "BACK" must not come out as "BA" over "CK".
  TextBox box;
  box.min = ImVec2(10, 10);
  box.max = ImVec2(40, 50);
  box.size = 24;
  const int first = list_->VtxBuffer.Size;
  DrawText(*list_, fonts_, box, "BACK", IM_COL32_WHITE);
  const ImVec4 b = Bounds(first);
  EXPECT_GE(b.x, 10 - 1.f);
  EXPECT_LE(b.z, 40 + 1.f);
  EXPECT_LT(b.w - b.y, 24.f) << "one line of smaller type, not two of nearly full size";
}

TEST_F(UiDrawingTest, PictureAndLabelStayInsideASquarishButton) {
  Engine eng;
  UiButton* button = nullptr;
  eng.RegisterScene("S", [&](Scene& s) {
    button = &s.CreateObject("PlayBtn").AddComponent<UiButton>();
    button->sprite = "play";
    button->label = "PLAY";
  });
  eng.StartScene("S");
  const float w = static_cast<float>(eng.screen().width);
  const float h = static_cast<float>(eng.screen().height);
  UiPainter painter(*list_, fonts_, h);
  // Wide (a landscape layout: picture beside the label) and squarish (portrait: no room beside).
  for (const Rect& rect : {Rect{0.1f, 0.1f, 0.3f, 0.1f}, Rect{0.1f, 0.1f, 0.1f, 0.2f}}) {
    button->rect = rect;
    const int first = list_->VtxBuffer.Size;
    painter.PaintElement(*button, {-1, -1}, false);
    const ImVec4 b = Bounds(first);
    const float aa = 2 + 0.015f * rect.h * h;  // anti-aliasing and half the outline
    EXPECT_GE(b.x, rect.x * w - aa);
    EXPECT_LE(b.z, (rect.x + rect.w) * w + aa) << "the label spills out of the button";
    EXPECT_LE(b.w, (rect.y + rect.h) * h + aa);
  }
}

TEST_F(UiDrawingTest, ImmediateModeButtonsUseTheirStateTextColour) {
  UiPainter painter(*list_, fonts_, 600);
  GuiCommand c{GuiCommand::Kind::Button, {50, 50, 200, 40}, "Resume", {}, Color::White()};
  c.style.normal.textColor = {1, 0, 0, 1};
  c.style.hover.textColor = {0, 1, 0, 1};
  c.style.active.textColor = {0, 0, 1, 1};
  const auto has_colour = [&](int first, ImU32 colour) {
    for (int i = first; i < list_->VtxBuffer.Size; ++i)
      if (list_->VtxBuffer[i].col == colour) return true;
    return false;
  };
  const std::pair<std::pair<bool, bool>, ImU32> cases[] = {
      {{false, false}, IM_COL32(255, 0, 0, 255)},
      {{true, false}, IM_COL32(0, 255, 0, 255)},
      {{true, true}, IM_COL32(0, 0, 255, 255)},
  };
  for (const auto& [state, colour] : cases) {
    c.hovered = state.first;
    c.pressed = state.second;
    const int first = list_->VtxBuffer.Size;
    painter.PaintGuiCommand(c);
    EXPECT_TRUE(has_colour(first, colour)) << c.hovered << c.pressed;
  }
  // The tint multiplies the text colour too.
  c.hovered = c.pressed = false;
  c.tint = {1, 1, 1, 0.5f};
  const int first = list_->VtxBuffer.Size;
  painter.PaintGuiCommand(c);
  EXPECT_TRUE(has_colour(first, IM_COL32(255, 0, 0, 128)));
}

}  // namespace
}  // namespace engine::gl
