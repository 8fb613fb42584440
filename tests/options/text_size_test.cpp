// The text size reaches every screen at once: the painter's factor follows the option, and the
// screens lay themselves out again, dialogs giving larger type taller lines.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "platform/settings_keys.h"
#include "session/player_options.h"
#include "tests/support/game_fixture.h"

namespace {

class TextSizeTest : public testing_support::GameFixture {};

TEST_F(TextSizeTest, ScreensLayOutAgainForANewTextSize) {
  StartIn("MainMenu");
  Frame(3);
  ASSERT_TRUE(Click("OpenHelp"));
  Frame();
  auto* help = Obj("HelpText")->GetComponent<engine::UiText>();
  const float normal = help->rect.h;
  struct Case {
    int step;
    float scale;
  };
  for (const Case& c : {Case{2, 1.25f}, Case{0, 0.85f}, Case{1, 1.f}}) {
    platform::settings::kTextSize.Set(eng->settings(), c.step);
    player_options::Refresh(*eng);
    Frame();
    EXPECT_FLOAT_EQ(eng->screen().textScale, c.scale);
    EXPECT_NEAR(help->rect.h, normal * c.scale, 1e-4f) << c.step;
  }
}

}  // namespace
