#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "kits/touch/cursor.h"
#include "kits/touch/keys.h"
#include "kits/touch/pointer.h"

namespace {

class TouchKitTest : public ::testing::Test {
 protected:
  TouchKitTest() {
    eng.RegisterScene("Stage", [](engine::Scene&) {});
    eng.StartScene("Stage");
    eng.screen().width = 1920;
    eng.screen().height = 1080;
  }
  void Frame() { eng.Step(1.f / 60); }
  engine::Engine eng;
};

TEST_F(TouchKitTest, KeyDownAnswersForTheFrameTheKeyWentDownOnly) {
  eng.input().QueueKey("O", true);
  Frame();
  EXPECT_TRUE(touch::GetKeyDown("O"));
  EXPECT_FALSE(touch::GetKeyDown("G"));
  Frame();
  EXPECT_FALSE(touch::GetKeyDown("O")) << "held, not pressed again";
  eng.input().SetBlocked(true);
  eng.input().QueueKey("G", true);
  Frame();
  EXPECT_FALSE(touch::GetKeyDown("G")) << "an advertisement takes the input";
}

TEST_F(TouchKitTest, PointerAxesCountTenthsOfPixelsAndNotches) {
  eng.input().QueuePointer({100, 100});
  Frame();
  eng.input().QueuePointer({130, 80});
  eng.input().QueueScroll(2);
  Frame();
  EXPECT_FLOAT_EQ(touch::GetAxis("Mouse X"), 3.f);
  EXPECT_FLOAT_EQ(touch::GetAxis("Mouse Y"), 2.f) << "upwards is positive";
  EXPECT_FLOAT_EQ(touch::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_FLOAT_EQ(touch::GetAxis("Horizontal"), 0.f) << "only the pointer's axes";
  // The same share of a smaller screen turns as far.
  eng.screen().height = 540;
  eng.input().QueuePointer({145, 80});
  Frame();
  EXPECT_FLOAT_EQ(touch::GetAxis("Mouse X"), 3.f);
}

TEST(TouchCursorTest, KeepsWhatTheGameSetUntilReset) {
  touch::Cursor::Reset();
  EXPECT_EQ(touch::Cursor::lockState(), touch::CursorLockMode::None);
  EXPECT_TRUE(touch::Cursor::visible());
  touch::Cursor::SetLockState(touch::CursorLockMode::Locked);
  touch::Cursor::SetVisible(false);
  EXPECT_EQ(touch::Cursor::lockState(), touch::CursorLockMode::Locked);
  EXPECT_FALSE(touch::Cursor::visible());
  touch::Cursor::Reset();
  EXPECT_EQ(touch::Cursor::lockState(), touch::CursorLockMode::None);
  EXPECT_TRUE(touch::Cursor::visible());
}

}  // namespace
