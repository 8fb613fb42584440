// One call forgets everything a run leaves in the process, while the engine and its objects
// still live: the next run cannot meet the last one's singletons, hooks or log.
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "engine/log.h"
#include "engine/process_state.h"
#include "frontend/music.h"
#include "kits/adsdk/mediation_sdk.h"
#include "kits/fps/hooks.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/game_fixture.h"

namespace {

class ProcessStateTest : public testing_support::GameFixture {};

TEST_F(ProcessStateTest, OneCallForgetsEverySingletonHookAndTheLog) {
  StartIn("MainMenu");
  Frame(30);
  GameManager::Instance().CurrentLevel = 4;
  eng->LoadScene("GamePlay");
  Frame(3);
  ASSERT_TRUE(Music::Instance);
  ASSERT_TRUE(AdManager::Get());
  ASSERT_TRUE(SaveData::Instance);
  ASSERT_TRUE(fps::hooks().onPlayerDeath);
  ASSERT_TRUE(adsdk::MediationSdk::Instance().IsInitialized());
  ASSERT_FALSE(engine::log::History().empty());
  const std::size_t written = engine::log::LinesWritten();

  engine::ResetProcessState();
  EXPECT_FALSE(Music::Instance);
  EXPECT_FALSE(AdManager::Get());
  EXPECT_FALSE(SaveData::Instance);
  EXPECT_FALSE(fps::hooks().onPlayerDeath);
  EXPECT_FALSE(fps::hooks().onNpcDeath);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  EXPECT_FALSE(adsdk::MediationSdk::Instance().IsInitialized());
  EXPECT_TRUE(engine::log::History().empty());
  EXPECT_EQ(engine::log::LinesWritten(), written) << "line numbers never go back";
}

}  // namespace
