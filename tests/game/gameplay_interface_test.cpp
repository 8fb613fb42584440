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

TEST_F(GameplayInterfaceTest, RestartMapOverTheWinDialogDoesNotPressNextLevel) {
  StartLevel(2);
  Obj("LevelComplete")->SetActive(true);
  ShowMenu();
  const auto at = Overlap("Restart Map", "NextLevel");
  ASSERT_TRUE(at) << "the layout no longer puts Restart Map over Next level";
  eng->input().QueueTap(*at);
  Frame(3);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2) << "Next level was pressed under the menu";
  EXPECT_FALSE(Active("LoadingScreen"));
  EXPECT_FALSE(eng->FindObjectOfType<MainMenus>()->enabled()) << "the menu took the tap and closed";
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

}  // namespace
