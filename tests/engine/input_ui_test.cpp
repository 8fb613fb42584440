// Input edges and taps on widgets: what the window, the touch controls and the scripts share.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace {

using engine::Engine;

TEST(InputTest, KeyTapIsDownForOneFrameAndHeldUntilTheNext) {
  Engine eng;
  eng.RegisterScene("S", [](engine::Scene&) {});
  eng.StartScene("S");
  auto& in = eng.input();
  in.QueueKeyTap("G");
  eng.Step(0.016f);
  EXPECT_TRUE(in.GetKeyDown("G"));
  EXPECT_TRUE(in.GetKey("G"));
  eng.Step(0.016f);
  EXPECT_FALSE(in.GetKeyDown("G"));
  EXPECT_TRUE(in.GetKeyUp("G"));
  EXPECT_FALSE(in.GetKey("G"));
  in.SetMove({2, -0.5f});
  in.AddLook({5, -3});
  eng.Step(0.016f);
  EXPECT_EQ(in.Axis(engine::actions::kMove), engine::Vec2(1, -0.5f));
  EXPECT_EQ(in.Axis(engine::actions::kLook), engine::Vec2(5, -3));
  eng.Step(0.016f);
  EXPECT_EQ(in.Axis(engine::actions::kLook), engine::Vec2(0, 0));  // look is per frame
  in.SetBlocked(true);
  EXPECT_EQ(in.Axis(engine::actions::kMove), engine::Vec2(0, 0));
}

TEST(UiTest, TapHitsTheTopmostInteractableButtonAndPanelsCoverWhatIsBelow) {
  Engine eng;
  int a = 0, b = 0;
  engine::UiButton* back = nullptr;
  engine::GameObject* cover = nullptr;
  eng.RegisterScene("S", [&](engine::Scene& s) {
    back = &s.CreateObject("A").AddComponent<engine::UiButton>();
    back->rect = {0.1f, 0.1f, 0.3f, 0.1f};
    back->onClick = [&] { ++a; };
    auto& front = s.CreateObject("B").AddComponent<engine::UiButton>();
    front.rect = {0.3f, 0.1f, 0.3f, 0.1f};
    front.order = 1;
    front.onClick = [&] { ++b; };
    cover = &s.CreateObject("Cover");
    cover->AddComponent<engine::UiPanel>().rect = {0, 0, 0.2f, 1};
    cover->GetComponent<engine::UiPanel>()->order = 5;
    cover->SetActive(false);
  });
  eng.StartScene("S");
  const float w = 1920, h = 1080;
  eng.input().QueueTap({0.35f * w, 0.15f * h});  // both overlap here: the later order wins
  eng.Step(0.016f);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 0);
  eng.input().QueueTap({0.25f * w, 0.15f * h});
  eng.Step(0.016f);
  EXPECT_EQ(a, 1);
  back->interactable = false;
  eng.input().QueueTap({0.25f * w, 0.15f * h});
  eng.Step(0.016f);
  EXPECT_EQ(a, 1);
  back->interactable = true;
  cover->SetActive(true);
  eng.input().QueueTap({0.15f * w, 0.15f * h});
  eng.Step(0.016f);
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(back->Click());  // a script's click by name does not hit-test
}

}  // namespace
