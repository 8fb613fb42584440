// The in-game menu in a small level: a floor, the first-person player, three groups of
// non-player characters and the menu as the gameplay scene carries it.
#include "presentation/main_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/hooks.h"
#include "kits/fps/prefabs.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_pivot.h"
#include "presentation/main_menus_prefab.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Color;
using engine::GuiCommand;

class MainMenusTest : public testing_support::GameFixture {
 protected:
  MainMenusTest() { fps::ResetHooks(); }

  // `groups`: how many of the three groups the scene provides (0 .. 3).
  void Start(int groups = 3) {
    eng->RegisterScene("Menu", [this, groups](engine::Scene& s) {
      engine::GameObject& floor = s.CreateObject("Floor");
      floor.transform().SetLocalPosition({0, -0.5f, 0});
      floor.AddComponentWith<engine::Collider>([](engine::Collider& c) { c.size = {50, 1, 50}; });
      player = &fps::BuildPlayer(s);
      std::vector<engine::GameObject*> npc_groups;
      for (const char* name : {"StoryGroup", "FactionGroup", "WaveGroup"})
        if (static_cast<int>(npc_groups.size()) < groups)
          npc_groups.push_back(&s.CreateObject(name));
      menu = &presentation::BuildMainMenus(s, npc_groups);
    });
    eng->StartScene("Menu");
    Frame();
    vitals = player->GetComponent<fps::FirstPersonPlayer>();
  }

  void Show() {
    eng->input().QueueKeyTap("Escape");
    Frame(2);
  }

  const GuiCommand* Drawn(const std::string& text) const {
    for (const GuiCommand& c : eng->gui().commands())
      if (c.text == text) return &c;
    return nullptr;
  }

  // Taps the middle of a menu button as drawn in the last frame.
  void Press(const std::string& text) {
    const GuiCommand* c = Drawn(text);
    ASSERT_NE(c, nullptr) << text;
    eng->input().QueueTap({c->rect.x + c->rect.w / 2, c->rect.y + c->rect.h / 2});
    Frame();
  }

  const engine::Audio::Played& LastSound() const { return eng->audio().history().back(); }
  static void ExpectAllStates(const engine::GuiStyle& style, Color color) {
    EXPECT_EQ(style.normal.textColor, color);
    EXPECT_EQ(style.hover.textColor, color);
    EXPECT_EQ(style.active.textColor, color);
  }

  engine::GameObject* player = nullptr;
  fps::FirstPersonPlayer* vitals = nullptr;
  MainMenus* menu = nullptr;
};

TEST(MainMenusRounding, NearestIntegerHalvesToEven) {
  const std::pair<float, int> table[] = {{48.f, 48},  {47.6f, 48}, {48.4f, 48}, {48.5f, 48},
                                         {49.5f, 50}, {0.5f, 0},   {1.5f, 2},   {-0.5f, 0},
                                         {-1.5f, -2}, {-1.6f, -2}, {2.49f, 2}};
  for (const auto& [value, rounded] : table)
    EXPECT_EQ(MainMenus::RoundToNearestEven(value), rounded) << value;
}

TEST_F(MainMenusTest, SetUpHidesTheMenuAndShowsTheStoredGameTypesGroup) {
  SetSetting("Game Type", 1);
  Start();
  EXPECT_FALSE(menu->enabled());
  EXPECT_EQ(menu->FirstPersonPlayerComponent.get(), vitals);
  EXPECT_FALSE(menu->npcGoupsNull);
  EXPECT_FALSE(Obj("StoryGroup")->activeSelf());
  EXPECT_TRUE(Obj("FactionGroup")->activeSelf());
  EXPECT_FALSE(Obj("WaveGroup")->activeSelf());
  ASSERT_TRUE(menu->aSource);
  EXPECT_EQ(menu->aSource->spatialBlend, 0.f);
  EXPECT_EQ(menu->aSource->volume, 1.f);
  EXPECT_FALSE(menu->aSource->isPlaying());
  EXPECT_EQ(Drawn("Resume Game"), nullptr);  // nothing drawn while hidden
}

TEST_F(MainMenusTest, StoredGameTypeWithoutAGroupFallsBackToStoryMode) {
  SetSetting("Game Type", 7);
  Start();
  EXPECT_TRUE(Obj("StoryGroup")->activeSelf());
  EXPECT_FALSE(Obj("FactionGroup")->activeSelf());
  EXPECT_TRUE(log.Contains("\"Game Type\" 7"));
}

TEST_F(MainMenusTest, FullHdLayoutWithScaling) {
  eng->screen().width = 1920;
  eng->screen().height = 1080;
  Start();
  Show();
  ASSERT_TRUE(menu->enabled());
  EXPECT_FLOAT_EQ(menu->buttonWidthAmt, 595.2f);
  EXPECT_FLOAT_EQ(menu->buttonHeightAmt, 81.f);
  EXPECT_FLOAT_EQ(menu->buttonSpacing, 10.f);
  EXPECT_FLOAT_EQ(menu->buttonH, 359.8f);
  EXPECT_FLOAT_EQ(menu->buttonV, 324.f);

  const GuiCommand* give_all = Drawn("Give All Weapons");
  ASSERT_NE(give_all, nullptr);
  EXPECT_FLOAT_EQ(give_all->rect.x, 965.f);
  EXPECT_FLOAT_EQ(give_all->rect.y, 324.f);
  EXPECT_FLOAT_EQ(give_all->rect.w, 595.2f);
  EXPECT_FLOAT_EQ(give_all->rect.h, 81.f);
  EXPECT_FLOAT_EQ(Drawn("Wave Survival")->rect.y, 688.f);
  EXPECT_FLOAT_EQ(Drawn("Wave Survival")->rect.x, 359.8f);
  EXPECT_FLOAT_EQ(Drawn("Exit Game")->rect.y, 688.f);
  EXPECT_EQ(give_all->style.fontSize, 48);
  EXPECT_EQ(Drawn("Story Mode")->style.fontSize, 48);
  EXPECT_EQ(Drawn("Invulnerable")->style.fontSize, 48);

  const GuiCommand& panel = eng->gui().commands().at(0);
  EXPECT_EQ(panel.kind, GuiCommand::Kind::Box);
  EXPECT_EQ(panel.text, "");
  EXPECT_FLOAT_EQ(panel.rect.x, 349.8f);
  EXPECT_FLOAT_EQ(panel.rect.x + panel.rect.w, 1570.2f);
  EXPECT_FLOAT_EQ(panel.rect.y, 233.f);
  EXPECT_FLOAT_EQ(panel.rect.y + panel.rect.h, 779.f);
  const GuiCommand& title = eng->gui().commands().at(1);
  EXPECT_EQ(title.text, menu->menuTitle);
  EXPECT_EQ(title.rect, (engine::Rect{panel.rect.x, panel.rect.y, panel.rect.w, 81.f}));
  EXPECT_EQ(title.style.fontSize, MainMenus::RoundToNearestEven(0.032f * 1920));
  EXPECT_EQ(title.style.normal.textColor, Color::White());
  // Ten buttons under the title, in the order of the table.
  const char* order[] = {
      "Resume Game",      "Restart Map",  "Story Mode",        "Faction War",      "Wave Survival",
      "Give All Weapons", "Invulnerable", "Hunger and Thirst", "Free Aim Zooming", "Exit Game"};
  ASSERT_EQ(eng->gui().commands().size(), 12u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(eng->gui().commands()[i + 2].kind, GuiCommand::Kind::Button);
    EXPECT_EQ(eng->gui().commands()[i + 2].text, order[i]);
  }
  EXPECT_EQ(panel.tint, menu->GuiTint);

  // A new screen size is followed on the next pass, font sizes included (25.6 rounds to 26).
  eng->screen().width = 1024;
  eng->screen().height = 768;
  Frame();
  EXPECT_FLOAT_EQ(menu->buttonWidthAmt, 0.31f * 1024);
  EXPECT_FLOAT_EQ(menu->buttonHeightAmt, 0.075f * 768);
  EXPECT_FLOAT_EQ(menu->buttonH, 512.f - 0.31f * 1024 - 5.f);
  EXPECT_FLOAT_EQ(menu->buttonV, 0.3f * 768);
  EXPECT_EQ(Drawn("Exit Game")->style.fontSize, 26);
  EXPECT_EQ(menu->mainButtonSyle.fontSize, 26);
}

TEST_F(MainMenusTest, WithoutScalingTheSceneSizesAreUsedEvenWhenZero) {
  Start();
  menu->scaleWithScreenSize = false;
  menu->fontSize = 20;
  menu->titleFontSize = 30;
  Show();
  EXPECT_EQ(menu->buttonWidthAmt, 0.f);
  EXPECT_EQ(menu->buttonHeightAmt, 0.f);
  EXPECT_EQ(Drawn("Resume Game")->rect.w, 0.f);
  EXPECT_EQ(Drawn("Resume Game")->rect.h, 0.f);
  EXPECT_EQ(Drawn("Resume Game")->style.fontSize, 20);
  EXPECT_EQ(eng->gui().commands().at(1).style.fontSize, 30);
}

TEST_F(MainMenusTest, StylesAreCopiesOfTheSkinWithTheirOwnTextColours) {
  eng->gui().skin.button.background = {0.3f, 0.2f, 0.1f, 1};
  eng->gui().skin.box.background = {0.1f, 0.2f, 0.3f, 1};
  Start();
  Show();
  EXPECT_TRUE(menu->initSyles);
  EXPECT_EQ(menu->mainButtonSyle.background, eng->gui().skin.button.background);
  EXPECT_EQ(menu->titleStyle.background, eng->gui().skin.box.background);
  EXPECT_EQ(eng->gui().skin.font, menu->font);
  EXPECT_EQ(menu->mainButtonSyle.normal.textColor, menu->btnTextColor);
  EXPECT_EQ(menu->mainButtonSyle.hover.textColor, Color::White());
  EXPECT_EQ(menu->mainButtonSyle.active.textColor, menu->btnTextColor);
  EXPECT_EQ(menu->mapButtonStyle.hover.textColor, Color::White());
  EXPECT_EQ(menu->mapButtonStyle.normal.textColor, menu->btnTextColor);
  for (auto* toggle :
       {&menu->toggleButtonStyle1, &menu->toggleButtonStyle2, &menu->toggleButtonStyle3})
    ExpectAllStates(*toggle, Color::Grey());
}

TEST_F(MainMenusTest, TogglesMadeWhileOnStartInTheActiveColour) {
  Start();
  vitals->invulnerable = true;
  player->GetComponentInChildren<fps::WeaponPivot>()->freeAimZooming = true;
  Show();
  ExpectAllStates(menu->toggleButtonStyle1, menu->btnActiveTextColor);
  ExpectAllStates(menu->toggleButtonStyle3, menu->btnActiveTextColor);
  ExpectAllStates(menu->toggleButtonStyle2, Color::Grey());
}

TEST_F(MainMenusTest, InvulnerabilityToggleSwitchesTheFlagColourAndSound) {
  Start();
  Show();
  Press("Invulnerable");
  EXPECT_TRUE(vitals->invulnerable);
  ExpectAllStates(menu->toggleButtonStyle1, menu->btnActiveTextColor);
  EXPECT_EQ(LastSound().clip, menu->invulClickFx);
  EXPECT_EQ(LastSound().source, "MainMenus");
  Press("Invulnerable");
  EXPECT_FALSE(vitals->invulnerable);
  ExpectAllStates(menu->toggleButtonStyle1, Color::Grey());
  EXPECT_EQ(LastSound().clip, menu->beepClickFx);
}

TEST_F(MainMenusTest, HungerAndThirstOnBringsThePointsBackToZeroEveryTime) {
  Start();
  Show();
  vitals->hungerPoints = 40;
  vitals->thirstPoints = 70;
  Press("Hunger and Thirst");
  EXPECT_TRUE(menu->hungerThirstActive);
  EXPECT_TRUE(vitals->usePlayerHunger);
  EXPECT_TRUE(vitals->usePlayerThirst);
  EXPECT_EQ(vitals->hungerPoints, 0);
  EXPECT_EQ(vitals->thirstPoints, 0);
  ExpectAllStates(menu->toggleButtonStyle2, menu->btnActiveTextColor);
  EXPECT_EQ(LastSound().clip, menu->buttonClickFx);

  Press("Hunger and Thirst");
  EXPECT_FALSE(menu->hungerThirstActive);
  EXPECT_FALSE(vitals->usePlayerHunger);
  EXPECT_FALSE(vitals->usePlayerThirst);
  ExpectAllStates(menu->toggleButtonStyle2, Color::Grey());
  EXPECT_EQ(LastSound().clip, menu->beepClickFx);

  vitals->hungerPoints = 12;
  vitals->thirstPoints = 99;
  Press("Hunger and Thirst");
  EXPECT_EQ(vitals->hungerPoints, 0);
  EXPECT_EQ(vitals->thirstPoints, 0);
}

TEST_F(MainMenusTest, HungerAndThirstStateStartsFromThePlayersThirstSwitch) {
  eng->RegisterScene("Thirsty", [this](engine::Scene& s) {
    player = &fps::BuildPlayer(s);
    player->GetComponent<fps::FirstPersonPlayer>()->usePlayerThirst = true;
    menu = &presentation::BuildMainMenus(s);
  });
  eng->StartScene("Thirsty");
  Frame();
  EXPECT_TRUE(menu->hungerThirstActive);
}

TEST_F(MainMenusTest, FreeAimToggleFollowsTheWeaponPivot) {
  Start();
  Show();
  auto* pivot = player->GetComponentInChildren<fps::WeaponPivot>();
  Press("Free Aim Zooming");
  EXPECT_TRUE(pivot->freeAimZooming);
  ExpectAllStates(menu->toggleButtonStyle3, menu->btnActiveTextColor);
  EXPECT_EQ(LastSound().clip, menu->buttonClickFx);
  Press("Free Aim Zooming");
  EXPECT_FALSE(pivot->freeAimZooming);
  ExpectAllStates(menu->toggleButtonStyle3, Color::Grey());
  EXPECT_EQ(LastSound().clip, menu->beepClickFx);
}

TEST_F(MainMenusTest, GiveAllWeaponsFillsTheWholeSet) {
  Start();
  auto* inventory = player->GetComponent<fps::WeaponInventory>();
  inventory->weapons[1]->haveWeapon = false;
  inventory->weapons[0]->ammo = 0;
  Show();
  Press("Give All Weapons");
  EXPECT_TRUE(inventory->weapons[1]->haveWeapon);
  EXPECT_EQ(inventory->weapons[0]->ammo, inventory->weapons[0]->maxAmmo);
  EXPECT_EQ(LastSound().clip, menu->giveAllClickFx);
}

TEST_F(MainMenusTest, GameModeChangeStoresTheTypeAndHidesTheMenuLeavingTimeAlone) {
  Start();
  Show();
  ASSERT_EQ(eng->timeScale(), 0.f);
  Press("Wave Survival");
  EXPECT_EQ(Setting("Game Type"), 2);
  EXPECT_FALSE(menu->enabled());
  EXPECT_EQ(eng->timeScale(), 0.f);
  EXPECT_EQ(LastSound().clip, menu->buttonClickFx);
  // The group changes only when a level loads.
  EXPECT_TRUE(Obj("StoryGroup")->activeSelf());
  EXPECT_FALSE(Obj("WaveGroup")->activeSelf());
  // The pause control brings the hidden menu back.
  vitals->PauseGame();
  Frame();
  EXPECT_TRUE(menu->enabled());
}

TEST_F(MainMenusTest, WithAGroupMissingTheGameModeButtonsAreGreyAndOnlyBeep) {
  SetSetting("Game Type", 1);
  Start(2);
  EXPECT_TRUE(menu->npcGoupsNull);
  EXPECT_TRUE(Obj("StoryGroup")->activeSelf());  // untouched
  EXPECT_TRUE(Obj("FactionGroup")->activeSelf());
  Show();
  ExpectAllStates(menu->mapButtonStyle, Color::Grey());
  Press("Faction War");
  EXPECT_EQ(Setting("Game Type"), 1);
  EXPECT_TRUE(menu->enabled());
  EXPECT_EQ(LastSound().clip, menu->beepClickFx);
}

TEST_F(MainMenusTest, ExitGameAsksFirstThenStoresStoryModeAndQuitsEvenWithoutGroups) {
  SetSetting("Game Type", 2);
  Start(0);
  Show();
  Press("Exit Game");
  Frame();  // the question is drawn from the next pass on
  EXPECT_FALSE(eng->quitRequested()) << "one tap does not end the game";
  EXPECT_EQ(Setting("Game Type", -1), 2);
  ASSERT_NE(Drawn("Quit the game?"), nullptr);
  EXPECT_EQ(Drawn("Resume Game"), nullptr) << "the question stands in for the buttons";
  Press("Stay");
  Frame();
  EXPECT_FALSE(eng->quitRequested());
  ASSERT_NE(Drawn("Exit Game"), nullptr);
  Press("Exit Game");
  Frame();
  Press("Quit");
  EXPECT_EQ(Setting("Game Type", -1), 0);
  EXPECT_TRUE(eng->quitRequested());
  EXPECT_EQ(LastSound().clip, menu->buttonClickFx);
}

TEST_F(MainMenusTest, AFullScreenAdOverTheMenuClosesItAsAResume) {
  Start();
  eng->SetTimeScale(0.75f);
  Show();
  ASSERT_TRUE(menu->enabled());
  eng->input().SetBlocked(true);  // what the ads SDK does while a full-screen ad is up
  Frame();
  EXPECT_FALSE(menu->enabled());
  EXPECT_FLOAT_EQ(eng->timeScale(), 0.75f);
  EXPECT_FALSE(vitals->paused);
  eng->input().SetBlocked(false);
  Frame(3);
  EXPECT_FALSE(menu->enabled()) << "not up again after the ad";
  EXPECT_TRUE(eng->gui().commands().empty());
}

TEST_F(MainMenusTest, ResumeRestoresTheTimeScaleOnTheNextFrame) {
  Start();
  eng->SetTimeScale(0.75f);
  Show();
  EXPECT_TRUE(vitals->paused);
  EXPECT_TRUE(vitals->menuDisplayed);
  EXPECT_EQ(eng->timeScale(), 0.f);
  Press("Resume Game");
  EXPECT_TRUE(menu->resumePress);
  EXPECT_EQ(eng->timeScale(), 0.f);
  Frame();
  EXPECT_FALSE(menu->resumePress);
  EXPECT_EQ(eng->timeScale(), 0.75f);
  EXPECT_FALSE(vitals->paused);
  EXPECT_FALSE(vitals->menuDisplayed);
  EXPECT_FALSE(menu->enabled());
}

TEST_F(MainMenusTest, RestartMapHidesTheMenuAtOnce) {
  Start();
  Show();
  Press("Restart Map");
  EXPECT_FALSE(menu->enabled());
  EXPECT_EQ(eng->timeScale(), 0.f);
  EXPECT_EQ(LastSound().clip, menu->buttonClickFx);
}

TEST_F(MainMenusTest, PlayerSwitchedOnAfterTheSetUpStillPausesIntoTheMenu) {
  eng->RegisterScene("Late", [this](engine::Scene& s) {
    menu = &presentation::BuildMainMenus(s);
    player = &fps::BuildPlayer(s);
    player->SetActive(false);  // the mission switches the chosen character on later
  });
  eng->StartScene("Late");
  Frame();
  EXPECT_FALSE(menu->FirstPersonPlayerComponent);
  player->SetActive(true);
  vitals = player->GetComponent<fps::FirstPersonPlayer>();
  Frame();
  Show();
  EXPECT_TRUE(menu->enabled());
  EXPECT_EQ(menu->FirstPersonPlayerComponent.get(), vitals);
  Press("Invulnerable");
  EXPECT_TRUE(vitals->invulnerable);
}

}  // namespace
