// The command line: every flag, and a one-line reason for a bad one.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/script_commands.h"

namespace {

TEST(OptionsTest, ParsesTheFlagsTheToolsUse) {
  std::string error;
  auto o = app::ParseOptions({"--headless",
                              "--frames",
                              "30",
                              "--seconds",
                              "2.5",
                              "--seed",
                              "7",
                              "--scene",
                              "GamePlay",
                              "--data-dir",
                              "/tmp/x",
                              "--log-file",
                              "l",
                              "--script",
                              "s",
                              "--level",
                              "3",
                              "--character",
                              "2",
                              "--autoplay",
                              "--resolution",
                              "800x600",
                              "--screenshot-at",
                              "1.5",
                              "a.png"},
                             &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->frames, 30);
  EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->scene, "GamePlay");
  EXPECT_EQ(o->data_dir, "/tmp/x");
  EXPECT_EQ(*o->level, 3);
  EXPECT_EQ(*o->character, 2);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_EQ(o->screenshot_file, "a.png");
}

TEST(OptionsTest, HelpListsEveryFlagAndScriptCommand) {
  const std::string help = app::HelpText();
  // Each flag with a value it accepts: the parser knows it and the help names it.
  const std::vector<std::vector<std::string>> flags = {
      {"--headless"},
      {"--frames", "1"},
      {"--seconds", "1"},
      {"--frame-time", "0.02"},
      {"--seed", "1"},
      {"--scene", "MainMenu"},
      {"--level", "1"},
      {"--character", "1"},
      {"--data-dir", "d"},
      {"--content", "."},
      {"--log-file", "l"},
      {"--script", "s"},
      {"--autoplay"},
      {"--fullscreen"},
      {"--resolution", "800x600"},
      {"--screenshot-at", "1", "a.png"},
      {"--verbose"},
      {"--help"},
  };
  for (const auto& args : flags) {
    std::string error;
    EXPECT_TRUE(app::ParseOptions(args, &error)) << args[0] << ": " << error;
    EXPECT_NE(help.find("  " + args[0] + " "), std::string::npos) << args[0];
  }
  for (const char* command :
       {"wait", "wait-frames", "wait-real", "wait-scene", "click", "key", "move", "look", "tap",
        "expect-scene", "expect-text", "expect-active", "expect-inactive", "expect-interactable",
        "expect-not-interactable", "expect-log", "screenshot", "quit"})
    EXPECT_NE(app::FindScriptCommand(command), nullptr) << command;
  // The help is made from the table the runner dispatches on: every entry, with its syntax.
  for (const app::CommandSpec& spec : app::ScriptCommands()) {
    std::string usage = "\n  " + std::string(spec.name);
    if (!spec.syntax.empty()) usage += " " + std::string(spec.syntax);
    EXPECT_NE(help.find(usage + " "), std::string::npos) << usage;
  }
}

TEST(OptionsTest, RefusesBadFlagsWithAReason) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--level", "0"}, "--level needs a whole number from 1"},
      {{"--resolution", "big"}, "--resolution needs WIDTHxHEIGHT"},
      {{"--seconds", "-1"}, "--seconds needs a number"},
      // Numbers a run could never finish with, or that freeze its clock.
      {{"--seconds", "nan"}, "--seconds needs a number"},
      {{"--seconds", "inf"}, "--seconds needs a number"},
      {{"--seconds", "1e300"}, "--seconds needs a number"},
      {{"--frame-time", "nan"}, "--frame-time needs a number"},
      {{"--frame-time", "1e-300"}, "--frame-time needs a number"},
      {{"--frame-time", "0"}, "--frame-time needs a number"},
      {{"--screenshot-at", "inf", "a.png"}, "--screenshot-at needs SECONDS"},
      // Places that do not exist are refused rather than replaced by defaults.
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--content", "/nonexistent/emberwild-content"}, "--content needs an existing folder"},
      {{"--content", ""}, "--content needs an existing folder"},
  };
  for (const auto& [args, reason] : cases) {
    std::string error;
    EXPECT_FALSE(app::ParseOptions(args, &error)) << args[0];
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
