// Whatever a whole run writes to the settings store is a key of the registry, under its own
// name: a key written from a bare string somewhere would show up here.
#include <gtest/gtest.h>

#include <memory>

#include "game/autoplay/autoplay.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_keys.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class SettingsKeysTest : public GameFixture {};

TEST_F(SettingsKeysTest, AWholeRunWritesRegisteredKeysOnly) {
  auto store = std::make_shared<platform::MemorySettingsStore>();
  eng->SetSettings(store);
  StartIn("SplashScreen");
  game::Autoplay bot(/*from_splash=*/true);
  for (int i = 0; i < 60 * 600 && !bot.done(); ++i) {
    bot.BeforeFrame(*eng);
    Frame();
  }
  ASSERT_TRUE(bot.done());
  EXPECT_EQ(bot.exitCode(), 0) << bot.outcome();
  // The run paid the win's coins and forced the SDK's privacy flag, so the store is not empty.
  ASSERT_FALSE(store->Keys().empty());
  for (const std::string& key : store->Keys())
    EXPECT_NE(platform::settings::Find(key), nullptr) << "unregistered key \"" << key << "\"";
}

}  // namespace
