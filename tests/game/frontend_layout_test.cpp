#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen_metrics.h"
#include "engine/ui.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class FrontEndLayoutTest : public GameFixture {
 protected:
  // The buttons a player can see on the screen as it stands, dialogs left closed.
  std::vector<engine::UiButton*> VisibleButtons() {
    std::vector<engine::UiButton*> out;
    for (engine::UiElement* e : eng->ui().DrawList())
      if (auto* b = dynamic_cast<engine::UiButton*>(e))
        if (b->gameObject().activeInHierarchy()) out.push_back(b);
    return out;
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float slack = 0.5f;  // a shared edge is not an overlap
    return a.x + a.w > b.x + slack && b.x + b.w > a.x + slack && a.y + a.h > b.y + slack &&
           b.y + b.h > a.y + slack;
  }
  // Every button on the screen, its own rectangle, fits the screen, misses the others and
  // keeps clear of the advertising banner.
  void ExpectClearLayout() {
    const engine::Screen& s = eng->screen();
    const std::vector<engine::UiButton*> buttons = VisibleButtons();
    ASSERT_FALSE(buttons.empty());
    engine::GameObject* banner = eng->Find("AdBanner");
    ASSERT_TRUE(banner) << "no banner on screen";
    const engine::Rect strip = banner->GetComponent<engine::UiPanel>()->ScreenRect();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const engine::Rect r = buttons[i]->ScreenRect();
      const std::string& name = buttons[i]->gameObject().name();
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= s.width + 0.5f &&
                  r.y + r.h <= s.height + 0.5f)
          << name << " runs off the screen";
      EXPECT_FALSE(Overlap(r, strip)) << name << " lies under the banner";
      const float target = engine::MinTouchTargetPixels(s) - 0.5f;
      EXPECT_TRUE(r.w >= target && r.h >= target)
          << name << " is " << r.w << " x " << r.h << ", under the 48 dp target";
      for (size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(r, buttons[j]->ScreenRect()))
            << name << " overlaps " << buttons[j]->gameObject().name();
    }
  }
};

TEST_F(FrontEndLayoutTest, ButtonsKeepClearOfEachOtherAndOfTheBannerOnEveryScreenShape) {
  struct Shape {
    int width, height;
    bool upright;
  } shapes[] = {{1280, 720, false}, {1024, 768, false}, {720, 1280, true}};
  bool started = false;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // As the window reports it before each frame; screens are laid out when they load.
    eng->screen().width = shape.width;
    eng->screen().height = shape.height;
    eng->screen().orientation =
        shape.upright ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft;
    for (const char* scene : {"MainMenu", "PlayerSelection", "LevelSelection"}) {
      SCOPED_TRACE(scene);
      if (!started) {
        StartIn(scene);
        started = true;
      } else {
        eng->LoadScene(scene);
        Frame();
      }
      RunFor(1.5f);  // the banner is up and the consent button has appeared by now
      ExpectClearLayout();
      if (std::string(scene) == "MainMenu") {
        EXPECT_EQ(Obj("PortraitTitle")->activeInHierarchy(), shape.upright);
        EXPECT_EQ(Obj("LandscapeTitle")->activeInHierarchy(), !shape.upright);
      }
      if (std::string(scene) == "PlayerSelection") {
        // Each character brings its own buttons: play or buy, and the paging controls.
        for (int page = 1; page < 3; ++page) {
          SCOPED_TRACE(page);
          ASSERT_TRUE(Click("Next"));
          ExpectClearLayout();
        }
      }
    }
  }
}

void SetShape(engine::Engine& eng, int width, int height) {
  eng.screen().width = width;
  eng.screen().height = height;
  eng.screen().orientation =
      height > width ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft;
}

TEST_F(FrontEndLayoutTest, TurningTheScreenLaysEveryScreenOutAgainAtOnce) {
  SetShape(*eng, 1280, 720);
  bool started = false;
  for (const char* scene : {"MainMenu", "PlayerSelection", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    if (!started) {
      StartIn(scene);
      started = true;
    } else {
      SetShape(*eng, 1280, 720);
      eng->LoadScene(scene);
      Frame();
    }
    RunFor(1.5f);
    const engine::Rect wide = Obj("BackBtn")
                                  ? Obj("BackBtn")->GetComponent<engine::UiButton>()->rect
                                  : Obj("PlayBtn")->GetComponent<engine::UiButton>()->rect;
    SetShape(*eng, 720, 1280);
    Frame();  // the frame right after the turn
    const engine::Rect tall = Obj("BackBtn")
                                  ? Obj("BackBtn")->GetComponent<engine::UiButton>()->rect
                                  : Obj("PlayBtn")->GetComponent<engine::UiButton>()->rect;
    EXPECT_NE(wide, tall) << "the old layout stayed";
    ExpectClearLayout();
    if (std::string(scene) == "MainMenu") {
      EXPECT_TRUE(Obj("PortraitTitle")->activeInHierarchy());
      EXPECT_FALSE(Obj("LandscapeTitle")->activeInHierarchy());
      // The column uses the height: its buttons reach below the middle of the screen.
      const engine::Rect quit = Obj("OpenExitDialogue")->GetComponent<engine::UiButton>()->rect;
      EXPECT_GT(quit.y + quit.h, 0.5f);
    }
  }
}

TEST_F(FrontEndLayoutTest, ThePagingArrowsStayClearOfTheModelInEveryShape) {
  for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SetShape(*eng, width, height);
    if (!eng->HasActiveScene())
      StartIn("PlayerSelection");
    else
      eng->LoadScene("PlayerSelection");
    Frame(2);
    ASSERT_TRUE(Click("Next"));
    Frame();
    // The model is some 0.9 m across at the camera's distance on the stage; the view is 60
    // degrees high. Its half width as a share of the screen's, with room for a turn.
    engine::GameObject* camera = Obj("Main Camera");
    ASSERT_NE(camera, nullptr);
    const float distance = -camera->transform().localPosition().z;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float half_view = std::tan(glm::radians(30.f)) * distance * aspect;
    const float model = 0.5f + 0.5f * 0.6f / half_view;  // right edge of the model, 0 .. 1
    const engine::Rect prev = Obj("Previous")->GetComponent<engine::UiButton>()->rect;
    const engine::Rect next = Obj("Next")->GetComponent<engine::UiButton>()->rect;
    EXPECT_LE(prev.x + prev.w, 1 - model);
    EXPECT_GE(next.x, model);
  }
}

}  // namespace
