// The bindings table: the shipped one binds every action, and a faulty one changes nothing.
#include "game/input_bindings.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "platform/memory_asset_source.h"
#include "session/game_actions.h"

namespace {

using engine::Binding;

TEST(InputBindingsTest, TheShippedTableBindsEveryActionAndTheGameKeysWork) {
  engine::LogCapture log;
  engine::Engine eng;
  game::SetUpInput(eng);
  for (const auto& line : log.lines()) ADD_FAILURE() << line.Formatted();
  const engine::InputActions& actions = eng.input().actions();
  for (const std::string& name : actions.Names()) {
    if (actions.KindOf(name) == engine::ActionKind::Delta) continue;
    EXPECT_FALSE(actions.BindingsOf(name).empty()) << name;
  }
  EXPECT_EQ(actions.ActionsBoundTo("G"), std::vector<std::string>{"CountKill"});
  EXPECT_EQ(actions.ActionsBoundTo("O"), std::vector<std::string>{"ResetCreatures"});

  eng.RegisterScene("S", [](engine::Scene&) {});
  eng.StartScene("S");
  eng.input().QueueKeyTap("O");
  eng.Step(1.f / 60);
  EXPECT_TRUE(eng.input().Pressed(game_actions::kResetCreatures));
}

TEST(InputBindingsTest, EveryGameKeyReachesItsActionFromTheKeyboardThePadAndTheTouchScreen) {
  engine::LogCapture log;
  engine::Engine eng;
  game::SetUpInput(eng);
  const engine::InputActions& actions = eng.input().actions();
  const auto has = [&](const std::string& action, std::string_view prefix, bool key) {
    for (const Binding& b : actions.BindingsOf(action)) {
      const bool pad = b.control.rfind("Pad ", 0) == 0;
      const bool touch = b.control.rfind("Touch ", 0) == 0;
      if (key ? !pad && !touch : b.control.rfind(prefix, 0) == 0) return true;
    }
    return false;
  };
  for (const std::string& name : actions.Names()) {
    if (actions.KindOf(name) != engine::ActionKind::Button || name == "Back") continue;
    SCOPED_TRACE(name);
    // The hotbar's slot keys are reached on the pad by stepping through them and on a touch
    // screen by tapping the HUD's slots.
    const bool slot = name.rfind("Hotbar", 0) == 0 && name.size() == 7;
    EXPECT_TRUE(has(name, "", true)) << "a key or a mouse button";
    if (!slot) {
      EXPECT_TRUE(has(name, "Pad ", false)) << "a gamepad button";
      const bool hotbar_step = name == "HotbarNext" || name == "HotbarPrevious";
      if (!hotbar_step) {
        EXPECT_TRUE(has(name, "Touch ", false)) << "a touch control";
      }
    }
  }
  // The table ships what the code declares.
  for (const engine::ActionSpec& spec : game_actions::All())
    EXPECT_EQ(actions.BindingsOf(spec.name), spec.defaults) << spec.name;
}

class BindingsFileTest : public ::testing::Test {
 protected:
  BindingsFileTest() { eng.SetAssets(assets); }
  bool Apply(const std::string& json) {
    assets->Add(platform::AssetKind::Content, "bindings.json", json);
    return game::ApplyBindingsFile(eng.input().actions(), "bindings.json");
  }
  std::vector<Binding> Of(const std::string& action) {
    return eng.input().actions().BindingsOf(action);
  }

  std::shared_ptr<platform::MemoryAssetSource> assets =
      std::make_shared<platform::MemoryAssetSource>();
  engine::Engine eng;
  engine::LogCapture log;
};

TEST_F(BindingsFileTest, AnEntryReplacesItsActionsBindingsAndLeavesTheOthers) {
  ASSERT_TRUE(Apply(R"({"Actions": [
      {"Name": "Jump", "Controls": ["J", "Touch Jump"]},
      {"Name": "Move", "Up": ["I"], "Left": ["J"]}]})"));
  EXPECT_EQ(Of("Jump"), (std::vector<Binding>{{"J"}, {"Touch Jump"}}));
  EXPECT_EQ(Of("Move"),
            (std::vector<Binding>{{"I", engine::AxisPart::Up}, {"J", engine::AxisPart::Left}}));
  EXPECT_EQ(Of("Fire"), eng.input().actions().DefaultBindingsOf("Fire"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(BindingsFileTest, AFaultyTableIsRefusedWholeAndSaysWhy) {
  const struct {
    const char* json;
    const char* says;
  } cases[] = {
      {R"({"Actions": [{"Name": "Jump", "Controls": ["J"]}, {"Name": "Fly", "Controls": ["F"]}]})",
       "Actions[1].Name: 'Fly' names no action"},
      {R"({"Actions": [{"Name": "Jump", "Controls": ["J"]}, {"Name": "Jump", "Controls": ["K"]}]})",
       "'Jump' is bound twice"},
      {R"({"Actions": [{"Name": "Jump", "Controls": ["J", "Pad Z"]}]})",
       "\"Pad Z\" is not a control any device has"},
      {R"({"Actions": [{"Name": "Jump", "Up": ["J"]}]})", "Actions[0].Up: is not a known member"},
      {R"({"Actions": [{"Name": "Look", "Controls": ["J"]}]})", "Controls: is not a known member"},
      {R"({"Actions": [{"Name": "Jump", "Controls": "J"}]})", "must be a list of texts"},
      {R"({"Bindings": []})", "Bindings: is not a known member"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    log.Clear();
    EXPECT_FALSE(Apply(c.json));
    EXPECT_EQ(Of("Jump"), eng.input().actions().DefaultBindingsOf("Jump"));
    EXPECT_TRUE(log.Contains(c.says)) << (log.lines().empty() ? "" : log.lines()[0].text);
  }
}

}  // namespace
