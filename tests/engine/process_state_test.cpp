// The registry of process resets, and the log's bounded history that expect-log reads.
#include "engine/process_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

TEST(ProcessState, ResetsRunInRegistrationOrderAndAnOwnerHasOne) {
  std::vector<std::string> ran;
  engine::OnProcessReset("test.first", [&] { ran.push_back("first"); });
  engine::OnProcessReset("test.second", [&] { ran.push_back("second"); });
  engine::OnProcessReset("test.first", [&] { ran.push_back("first again"); });
  engine::ResetProcessState();
  EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second"}));
  engine::OnProcessReset("test.first", nullptr);
  engine::OnProcessReset("test.second", nullptr);
}

TEST(LogHistory, KeepsTheLatestLinesAndFindsThemByNumber) {
  engine::ResetProcessState();
  engine::LogCapture capture;
  const std::size_t start = engine::log::LinesWritten();
  engine::log::Info("first line of the run");
  const std::size_t over = engine::log::kHistoryLimit + 10;
  for (std::size_t i = 0; i < over; ++i) engine::log::Info("filler " + std::to_string(i));
  EXPECT_EQ(engine::log::History().size(), engine::log::kHistoryLimit);
  EXPECT_EQ(engine::log::LinesWritten(), start + over + 1);
  EXPECT_EQ(engine::log::History().back().text, "filler " + std::to_string(over - 1));
  // The first line has gone from the history (a file sink would still have it) ...
  EXPECT_FALSE(engine::log::HistoryContainsSince(start, "first line of the run"));
  // ... the latest are found from any start at or before them, and not from after them.
  const std::size_t last = engine::log::LinesWritten() - 1;
  EXPECT_TRUE(engine::log::HistoryContainsSince(start, "filler 10"));
  EXPECT_TRUE(engine::log::HistoryContainsSince(last, "filler " + std::to_string(over - 1)));
  EXPECT_FALSE(engine::log::HistoryContainsSince(last + 1, "filler"));
  EXPECT_EQ(capture.lines().size(), over + 1) << "a test's capture keeps every line it saw";

  engine::ResetProcessState();
  EXPECT_TRUE(engine::log::History().empty());
  EXPECT_FALSE(engine::log::HistoryContains("filler"));
  EXPECT_EQ(capture.lines().size(), over + 1);
}

}  // namespace
