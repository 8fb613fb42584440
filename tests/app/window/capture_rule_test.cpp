#include <gtest/gtest.h>

#include "app/window/window_host.h"
#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "kits/touch/cursor.h"

namespace app {
namespace {

class CaptureRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto level = [](engine::Scene& s) {
      s.CreateObject("Camera").AddComponent<engine::Camera>();
      auto& pause = s.CreateObject("PauseBtn").AddComponent<engine::UiButton>();
      pause.rect = {0.9f, 0.02f, 0.08f, 0.1f};  // HUD corner
      pause.onClick = [] {};
    };
    eng.RegisterScene("MainMenu", level);
    eng.RegisterScene("GamePlay", level);
    eng.StartScene("GamePlay");
  }
  bool Capture() { return WindowHost::DefaultWantsPointerCapture(eng); }

  engine::Engine eng;
};

TEST_F(CaptureRuleTest, PlayCapturesThePointer) {
  EXPECT_TRUE(Capture());
}

TEST_F(CaptureRuleTest, PauseMenusAdsAndOtherScenesRelease) {
  eng.SetTimeScale(0);
  EXPECT_FALSE(Capture()) << "paused";
  eng.SetTimeScale(1);
  eng.input().SetBlocked(true);
  EXPECT_FALSE(Capture()) << "an advertisement covers the screen";
  eng.input().SetBlocked(false);
  eng.gui().Button({100, 100, 200, 50}, "Resume");
  EXPECT_FALSE(Capture()) << "an immediate-mode menu is up";
  eng.gui().BeginPasses();
  EXPECT_TRUE(Capture());
  eng.StartScene("MainMenu");
  EXPECT_FALSE(Capture());
}

TEST_F(CaptureRuleTest, ADialogWithAButtonToPressReleases) {
  engine::GameObject& dialog = eng.CreateObject("Dialog");
  dialog.AddComponent<engine::UiLayer>();
  auto& ok = eng.CreateObject("OkBtn", &dialog).AddComponent<engine::UiButton>();
  ok.rect = {0.85f, 0.85f, 0.1f, 0.1f};  // wherever it sits
  ok.onClick = [] {};
  EXPECT_FALSE(Capture());
  ok.interactable = false;
  EXPECT_TRUE(Capture()) << "a greyed button asks for nothing";
  ok.interactable = true;
  dialog.SetActive(false);
  EXPECT_TRUE(Capture()) << "a hidden dialog is no layer";
  dialog.SetActive(true);
  EXPECT_FALSE(Capture());
  // A HUD button in the middle of the screen belongs to the play, not to a dialog.
  dialog.SetActive(false);
  auto& hud = eng.CreateObject("AimBtn").AddComponent<engine::UiButton>();
  hud.rect = {0.45f, 0.45f, 0.1f, 0.1f};
  hud.onClick = [] {};
  EXPECT_TRUE(Capture());
}

TEST_F(CaptureRuleTest, NoCameraNoCapture) {
  eng.Destroy(*eng.Find("Camera"));
  eng.Step(1.f / 60);
  EXPECT_FALSE(Capture());
}

// The window keeps the touch kit's cursor: it locks it when play starts and frees it when play
// ends, and between those edges whatever the game set is what the window does.
TEST(FollowCursorTest, PlayLocksAndFreesTheCursorOnItsEdgesAndTheGameDecidesBetween) {
  using touch::Cursor;
  using touch::CursorLockMode;
  Cursor::Reset();
  bool last = false;
  EXPECT_FALSE(WindowHost::FollowCursor(false, &last));
  EXPECT_TRUE(WindowHost::FollowCursor(true, &last)) << "play starts";
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::visible());
  Cursor::SetLockState(CursorLockMode::None);  // a scene's component frees it in play
  EXPECT_FALSE(WindowHost::FollowCursor(true, &last));
  EXPECT_FALSE(WindowHost::FollowCursor(false, &last)) << "play ends";
  EXPECT_TRUE(Cursor::visible());
  Cursor::SetLockState(CursorLockMode::Locked);  // a lock outside play is honoured too
  EXPECT_TRUE(WindowHost::FollowCursor(false, &last));
  Cursor::Reset();
}

}  // namespace
}  // namespace app
