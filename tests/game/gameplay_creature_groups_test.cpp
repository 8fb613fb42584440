// The in-game menu's game modes choose among the creature groups of the level being played.
#include <gtest/gtest.h>

#include "presentation/main_menus.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class CreatureGroupsTest : public testing_support::GameFixture {
 protected:
  void Play(int level) {
    GameManager::Instance().CurrentLevel = level;
    StartIn("GamePlay");
    Frame(2);
  }
  bool Shown(int group) {
    auto* g = Obj("Levels[2].NpcGroups[" + std::to_string(group) + "]");
    return g && g->activeInHierarchy();
  }
};

TEST_F(CreatureGroupsTest, AHuntShowsTheStoredGameTypesGroupOnly) {
  SetSetting("Game Type", 2);
  Play(3);
  auto* menu = eng->FindObjectOfType<MainMenus>();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->npcGoupsNull);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));
}

TEST_F(CreatureGroupsTest, ALevelWithoutCreaturesHasNoGroupsAndGreyModes) {
  Play(2);
  EXPECT_EQ(Obj("Levels[1].NpcGroups[0]"), nullptr);
  auto* menu = eng->FindObjectOfType<MainMenus>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->npcGoupsNull);
}

}  // namespace
