// The player's notices: one line on a strip in the keep-alive scene, logged, shown once while on
// show, gone after its time, and never in the way of a tap.
#include "engine/notices.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"

namespace engine {
namespace {

TEST(NoticesTest, ALineIsLoggedShownOnceAndGoesAfterItsTime) {
  Engine eng;
  bool tapped = false;
  eng.RegisterScene("Menu", [&](Scene& scene) {
    auto& b = scene.CreateObject("Under").AddComponent<UiButton>();
    b.rect = {0, 0, 1, 1};  // the whole screen, under the strip too
    b.onClick = [&] { tapped = true; };
  });
  eng.StartScene("Menu");
  LogCapture log;
  EXPECT_EQ(eng.FindIncludingInactive("Notice"), nullptr);  // made on the first line only
  eng.notices().Post("Your progress could not be saved. Trying again.");
  eng.notices().Post("Your progress could not be saved. Trying again.");  // on show already
  eng.Step(1.f / 60);
  EXPECT_EQ(log.Count("Your progress could not be saved. Trying again."), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Your progress could not be saved. Trying again."));
  GameObject* strip = eng.Find("Notice");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(&strip->scene(), &eng.keepAliveScene());
  EXPECT_EQ(eng.Find("NoticeText")->GetComponent<UiText>()->text,
            "Your progress could not be saved. Trying again.");

  // A tap on the strip reaches the button beneath it.
  const Rect r = strip->GetComponent<UiPanel>()->ScreenRect();
  eng.input().QueueTap({r.x + r.w / 2, r.y + r.h / 2});
  eng.Step(1.f / 60);
  EXPECT_TRUE(tapped);

  // It stays across scene loads and goes once its time is up.
  eng.LoadScene("Menu");
  for (int i = 0; i < 60 * Notices::kShowSeconds; ++i) eng.Step(1.f / 60);
  EXPECT_EQ(eng.notices().Current(), "");
  EXPECT_EQ(eng.Find("Notice"), nullptr);  // hidden
  EXPECT_NE(eng.FindIncludingInactive("NoticeText"), nullptr);
  eng.notices().Post("Your coins and settings could not be saved. Trying again.");
  eng.Step(1.f / 60);
  EXPECT_NE(eng.Find("Notice"), nullptr);
  EXPECT_EQ(eng.notices().history().size(), 3u);
}

}  // namespace
}  // namespace engine
