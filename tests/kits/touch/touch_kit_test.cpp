#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "kits/touch/cursor.h"
#include "kits/touch/keys.h"
#include "kits/touch/on_screen_buttons.h"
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

namespace {

TEST_F(TouchKitTest, AGameKeyIsDownWhenItsActionIsPressedFromAnyDevice) {
  eng.input().actions().Declare(
      {"ResetCreatures", engine::ActionKind::Button, {{"O"}, {"Pad RightStick"}, {"Touch Reset"}}});
  for (const char* control : {"O", "Pad RightStick", "Touch Reset"}) {
    SCOPED_TRACE(control);
    eng.input().QueueKeyTap(control);
    Frame();
    EXPECT_TRUE(touch::GetKeyDown("O"));
    Frame();
    EXPECT_FALSE(touch::GetKeyDown("O"));
  }
  // Rebound elsewhere, the key still means its action: the player's new control presses it.
  eng.input().actions().Rebind("ResetCreatures", {{"P"}});
  eng.input().QueueKeyTap("P");
  Frame();
  EXPECT_TRUE(touch::GetKeyDown("O"));
  Frame();
  eng.input().QueueActionTap("ResetCreatures");  // a bot or a script, by name
  Frame();
  EXPECT_TRUE(touch::GetKeyDown("O"));
  EXPECT_FALSE(touch::GetKeyDown("G")) << "another key's action is not pressed";
}

TEST(OnScreenButtonsTest, OwnersAskInTurnAndEachControlShowsOnce) {
  touch::OnScreenButtons::Reset();
  int a = 0, b = 0;
  const auto before = touch::OnScreenButtons::version();
  touch::OnScreenButtons::Request(&a, {{"Touch Fire", "FIRE", touch::ButtonPlace::Main}});
  touch::OnScreenButtons::Request(&b, {{"Touch Fire", "HIT"}, {"Touch CountKill", "G"}});
  std::vector<touch::OnScreenButton> now = touch::OnScreenButtons::Current();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].label, "FIRE") << "the first owner's button wins";
  EXPECT_EQ(now[1].control, "Touch CountKill");
  const auto asked = touch::OnScreenButtons::version();
  EXPECT_NE(asked, before);
  touch::OnScreenButtons::Request(&b, {{"Touch Fire", "HIT"}, {"Touch CountKill", "G"}});
  EXPECT_EQ(touch::OnScreenButtons::version(), asked) << "the same request changes nothing";
  touch::OnScreenButtons::Withdraw(&a);
  now = touch::OnScreenButtons::Current();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].label, "HIT");
  touch::OnScreenButtons::Reset();
  EXPECT_TRUE(touch::OnScreenButtons::Current().empty());
}

TEST_F(TouchKitTest, ACharactersButtonsShowWhileItIsInPlay) {
  touch::OnScreenButtons::Reset();
  engine::GameObject& character = eng.CreateObject("Character");
  auto& buttons = character.AddComponentWith<touch::TouchButtons>([](touch::TouchButtons& t) {
    t.buttons = {{"Touch Eat", "EAT"}};
  });
  Frame();
  ASSERT_EQ(touch::OnScreenButtons::Current().size(), 1u);
  buttons.Set({{"Touch Eat", "EAT"}, {"Touch Sleep", "SLEEP", touch::ButtonPlace::Tool}});
  EXPECT_EQ(touch::OnScreenButtons::Current().size(), 2u);
  character.SetActive(false);
  EXPECT_TRUE(touch::OnScreenButtons::Current().empty());
  character.SetActive(true);
  EXPECT_EQ(touch::OnScreenButtons::Current().size(), 2u);
  eng.Destroy(character);
  Frame();
  EXPECT_TRUE(touch::OnScreenButtons::Current().empty());
}

}  // namespace
