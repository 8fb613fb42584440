// The gameplay scene's interface layers: the in-game menu drawn over the dialogs takes its taps
// alone, and the dialogs (not the HUD) hold the pointer while they are up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "engine/ui.h"
#include "kits/fps/weapon_unit.h"
#include "mission/game_tutorial.h"
#include "presentation/main_menus.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class GameplayInterfaceTest : public testing_support::GameFixture {
 protected:
  void StartLevel(int level) {
    GameManager::Instance().CurrentLevel = level;
    StartIn("GamePlay");
    Frame(2);
  }
  // The kit's pause shows the in-game menu.
  void ShowMenu() {
    eng->input().QueueKeyTap("Escape");
    Frame(2);
  }
  // A point inside both the menu button drawn last frame with `text` and the named widget.
  std::optional<engine::Vec2> Overlap(const std::string& text, const std::string& widget) {
    const engine::GuiCommand* command = nullptr;
    for (const engine::GuiCommand& c : eng->gui().commands())
      if (c.kind == engine::GuiCommand::Kind::Button && c.text == text) command = &c;
    engine::GameObject* o = Obj(widget);
    if (!command || !o || !o->GetComponent<engine::UiButton>()) return std::nullopt;
    const engine::Rect a = command->rect;
    const engine::Rect b = o->GetComponent<engine::UiButton>()->ScreenRect();
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const float y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    return engine::Vec2{(x0 + x1) / 2, (y0 + y1) / 2};
  }
  // The first menu button that lies over the named widget button.
  std::optional<std::pair<std::string, engine::Vec2>> AnyOverlap(const std::string& widget) {
    for (const engine::GuiCommand& c : eng->gui().commands())
      if (c.kind == engine::GuiCommand::Kind::Button)
        if (auto at = Overlap(c.text, widget)) return std::make_pair(c.text, *at);
    return std::nullopt;
  }
};

TEST_F(GameplayInterfaceTest, AMenuButtonOverTheWinDialogDoesNotPressNextLevel) {
  StartLevel(2);
  Obj("LevelComplete")->SetActive(true);
  ShowMenu();
  const auto hit = AnyOverlap("NextLevel");
  ASSERT_TRUE(hit) << "no menu button lies over Next level";
  eng->input().QueueTap(hit->second);
  Frame(3);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2) << hit->first << " also pressed Next level";
  EXPECT_FALSE(Active("LoadingScreen"));
}

TEST_F(GameplayInterfaceTest, AMenuButtonOverTheTutorialDoesNotAcknowledgeIt) {
  StartLevel(1);
  auto* tutorial = eng->FindObjectOfType<GameTutorial>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->messageUp());
  ShowMenu();
  const auto hit = AnyOverlap("ShowInstruction(1)");
  ASSERT_TRUE(hit) << "no menu button lies over the tutorial's button";
  eng->input().QueueTap(hit->second);
  Frame(3);
  EXPECT_TRUE(tutorial->messageUp()) << hit->first << " also acknowledged the message";
  EXPECT_EQ(tutorial->current(), 1);
}

TEST_F(GameplayInterfaceTest, DialogsHoldThePointerAndTheHudDoesNot) {
  StartLevel(2);
  engine::InterfaceLayers& layers = eng->interfaceLayers();
  EXPECT_FALSE(layers.HoldsPointer()) << "in play only the HUD is up";
  ASSERT_TRUE(Click("PauseGame"));
  EXPECT_TRUE(layers.HoldsPointer());
  ASSERT_TRUE(Click("ResumeGame"));
  EXPECT_FALSE(layers.HoldsPointer());
  for (const char* dialog : {"LevelComplete", "FinalComplete", "LevelFailed", "GameExit"}) {
    Obj(dialog)->SetActive(true);
    EXPECT_TRUE(layers.HoldsPointer()) << dialog;
    EXPECT_NE(layers.Find(dialog), nullptr) << dialog;
    Obj(dialog)->SetActive(false);
    EXPECT_FALSE(layers.HoldsPointer()) << dialog;
  }
}

TEST_F(GameplayInterfaceTest, ATutorialMessageHoldsThePointerUntilItIsAcknowledged) {
  StartLevel(1);
  engine::InterfaceLayers& layers = eng->interfaceLayers();
  EXPECT_TRUE(layers.HoldsPointer());
  ASSERT_TRUE(Click("ShowInstruction(1)"));
  EXPECT_FALSE(layers.HoldsPointer()) << "between two messages the player plays";
}

// Every shot the player's weapons have fired.
int ShotsFired(engine::Engine& eng) {
  int shots = 0;
  for (auto* weapon : eng.FindObjectsOfType<fps::WeaponUnit>()) shots += weapon->shotsFired();
  return shots;
}

TEST_F(GameplayInterfaceTest, APressOnTheHudADialogOrBesideAMessageNeverFires) {
  StartLevel(3);
  Frame(30);
  auto centre = [&](const std::string& name) {
    const engine::Rect r = Obj(name)->GetComponent<engine::UiButton>()->ScreenRect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  // The control check: a press in the open view does fire.
  eng->input().QueueTap({eng->screen().width * 0.6f, eng->screen().height * 0.5f});
  Frame(3);
  const int after_open_tap = ShotsFired(*eng);
  ASSERT_EQ(after_open_tap, 1)
      << "a tap in the view no longer fires: the check below means nothing";

  eng->input().QueueTap(centre("PauseGame"));  // the HUD's pause button
  Frame(3);
  EXPECT_TRUE(Active("PauseMenu"));
  eng->input().QueueTap(centre("ResumeGame"));  // a button of the dialog it opened
  Frame(3);
  EXPECT_FALSE(Active("PauseMenu"));
  Obj("LevelFailed")->SetActive(true);
  eng->input().QueueTap({4, eng->screen().height - 4.f});  // on the dialog's dim, by no button
  Frame(3);
  Obj("LevelFailed")->SetActive(false);
  EXPECT_EQ(ShotsFired(*eng), after_open_tap);
}

TEST_F(GameplayInterfaceTest, ATapBesideATutorialMessageFiresNothing) {
  StartLevel(1);
  ASSERT_TRUE(eng->FindObjectOfType<GameTutorial>()->messageUp());
  eng->input().QueueTap({eng->screen().width * 0.5f, eng->screen().height * 0.05f});
  Frame(3);
  EXPECT_EQ(ShotsFired(*eng), 0);
  EXPECT_FALSE(log.Contains("out of Range"));
}

}  // namespace
