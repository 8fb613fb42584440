// The character stage's orbit: the pivot turns on a secondary or middle drag only (or one finger
// on the stage, through StageTouchTurn), angles wrap one turn a frame, the wheel zooms between
// fixed limits, and the cursor stays free where cusorw sits.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/ui.h"
#include "kits/touch/cursor.h"
#include "kits/touch/pointer.h"
#include "presentation/camera_rotation.h"
#include "presentation/cusorw.h"
#include "presentation/stage_touch_turn.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation_test {
namespace {

class StageOrbitTest : public PresentationTest {
 protected:
  StageOrbitTest() {
    touch::Touchscreen::SetFingerCount(0);
    pivot = &eng.CreateObject("CameraPivot");
    rotation = &pivot->AddComponent<CameraRotation>();
    camera = &eng.CreateObject("Main Camera", pivot);
    camera->AddComponent<engine::Camera>();
    camera->transform().SetLocalPosition({0, 0.5f, -3});
    Frame();  // started: v3 taken from the pivot
  }
  ~StageOrbitTest() override { touch::Touchscreen::SetFingerCount(0); }

  // A pointer drag of `dx`, `dy` pixels over one frame, with `button` held.
  void Drag(int button, float dx, float dy) {
    input().QueuePointer({900, 500});
    Frame();
    input().QueuePointerButton(button, true, {900, 500});
    Frame();
    input().QueuePointer({900 + dx, 500 + dy});
    Frame();
    input().QueuePointerButton(button, false, {900 + dx, 500 + dy});
    Frame();
  }
  engine::Vec3 Angles() const { return rotation->v3; }

  engine::GameObject* pivot = nullptr;
  engine::GameObject* camera = nullptr;
  CameraRotation* rotation = nullptr;
};

TEST_F(StageOrbitTest, AnglesWrapOneTurnAFrameWithoutInput) {
  rotation->v3 = {400, -370, 500};
  Frame();
  EXPECT_FLOAT_EQ(Angles().x, 40);
  EXPECT_FLOAT_EQ(Angles().y, -10);
  EXPECT_FLOAT_EQ(Angles().z, 500) << "roll is left alone";
  rotation->v3 = {800, 0, 0};
  Frame();
  EXPECT_FLOAT_EQ(Angles().x, 440) << "one step of wrapping a frame";
}

TEST_F(StageOrbitTest, SecondaryAndMiddleDragsTurnThePivotAtTheirRate) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    rotation->v3 = {0, 0, 0};
    Drag(button, 60, -30);  // 6 units right, 3 up at 1080 lines
    EXPECT_NEAR(Angles().y, 6 * 100 * kDt, 1e-4f);
    EXPECT_NEAR(Angles().x, -3 * 100 * kDt, 1e-4f);
    const engine::Vec3 e = engine::ToEuler(pivot->transform().localRotation());
    EXPECT_NEAR(e.y, Angles().y, 1e-3f);
  }
  // Pitch is not limited: a long upward drag turns the view over the top.
  rotation->v3 = {0, 0, 0};
  for (int i = 0; i < 3; ++i) Drag(1, 0, -300);
  EXPECT_FLOAT_EQ(Angles().x, -150);
  EXPECT_LT(pivot->transform().up().y, 0) << "upside down";
}

TEST_F(StageOrbitTest, ThePrimaryButtonAndTouchAloneNeverTurnIt) {
  Drag(0, 200, 100);
  EXPECT_EQ(Angles(), engine::Vec3(0, 0, 0));
  // A finger is the primary button: without StageTouchTurn on the stage nothing turns.
  touch::Touchscreen::SetFingerCount(1);
  Drag(0, 200, 100);
  EXPECT_EQ(Angles(), engine::Vec3(0, 0, 0));
}

TEST_F(StageOrbitTest, TheWheelZoomsWithinLimitsAndTheCameraIsPlacedFromTheFirstFrame) {
  EXPECT_EQ(camera->transform().localPosition(), engine::Vec3(0, 0, -6))
      << "x and y too, without any scroll";
  input().QueueScroll(10);  // one unit of the axis: -6 + 10 = 4, held at -2.5
  Frame();
  EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -2.5f);
  input().QueueScroll(-20);  // -2.5 - 20 = -22.5, held at -8.5
  Frame();
  EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -8.5f);
  input().QueueScroll(1);  // one notch
  Frame();
  EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -7.5f);
}

TEST_F(StageOrbitTest, ZoomOffOrNoMainCameraLeavesTheCameraAlone) {
  rotation->zoom = false;
  camera->transform().SetLocalPosition({1, 2, 3});
  input().QueueScroll(5);
  Frame();
  EXPECT_EQ(camera->transform().localPosition(), engine::Vec3(1, 2, 3));
  rotation->zoom = true;
  camera->GetComponent<engine::Camera>()->isMain = false;
  input().QueueScroll(5);
  Frame();
  EXPECT_EQ(camera->transform().localPosition(), engine::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(rotation->p3.z, -6) << "no camera: the wheel is not even read";
}

TEST_F(StageOrbitTest, OneFingerOnTheStageTurnsItAsTheSecondaryButtonWould) {
  auto& touch_turn = pivot->AddComponentWith<StageTouchTurn>(
      [&](StageTouchTurn& t) { t.rotation = engine::Ref<CameraRotation>(rotation); });
  auto& panel = eng.CreateObject("StatsPanel").AddComponent<engine::UiPanel>();
  panel.rect = {0, 0, 0.2f, 1};
  Frame();

  touch::Touchscreen::SetFingerCount(1);
  Drag(0, 60, 0);
  EXPECT_NEAR(Angles().y, 6 * 100 * kDt, 1e-4f);
  EXPECT_FALSE(touch_turn.dragging()) << "let go";

  rotation->v3 = {0, 0, 0};
  touch::Touchscreen::SetFingerCount(0);
  Drag(0, 60, 0);
  EXPECT_EQ(Angles(), engine::Vec3(0, 0, 0)) << "the mouse's primary button does not turn it";

  touch::Touchscreen::SetFingerCount(2);
  Drag(0, 60, 0);
  EXPECT_EQ(Angles(), engine::Vec3(0, 0, 0)) << "two fingers are no turn";

  // A drag that starts on a panel belongs to the panel.
  touch::Touchscreen::SetFingerCount(1);
  input().QueuePointerButton(0, true, {100, 500});
  Frame();
  input().QueuePointer({160, 500});
  Frame();
  input().QueuePointerButton(0, false, {160, 500});
  Frame();
  EXPECT_EQ(Angles(), engine::Vec3(0, 0, 0));
}

TEST_F(PresentationTest, CusorwUndoesALockByTheNextFrame) {
  eng.CreateObject("Cursor").AddComponent<cusorw>();
  touch::Cursor::SetLockState(touch::CursorLockMode::Locked);
  touch::Cursor::SetVisible(false);
  Frame();
  EXPECT_EQ(touch::Cursor::lockState(), touch::CursorLockMode::None);
  EXPECT_TRUE(touch::Cursor::visible());
  touch::Cursor::Reset();
}

}  // namespace
}  // namespace presentation_test
