// Handlers come and go while events are delivered, and tokens may outlive their event.
#include "engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRemovedOrAddedDuringAnEmissionWaitForTheNextOne) {
  engine::Event<std::string> event;
  std::vector<std::string> calls;
  engine::Subscription second;
  engine::Subscription added;
  engine::Subscription first = event.Subscribe([&](const std::string& s) {
    calls.push_back("first " + s);
    second.Reset();
    if (!added.active())
      added = event.Subscribe([&](const std::string& t) { calls.push_back("added " + t); });
  });
  second = event.Subscribe([&](const std::string& s) { calls.push_back("second " + s); });

  event.Emit("a");
  event.Emit("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"first a", "first b", "added b"}));
}

TEST(Event, ResettingOrDroppingATokenUnsubscribesAndATokenMayOutliveItsEvent) {
  int calls = 0;
  auto event = std::make_unique<engine::Event<>>();
  engine::Subscription kept = event->Subscribe([&] { ++calls; });
  {
    engine::Subscription dropped = event->Subscribe([&] { ++calls; });
    engine::Subscription moved = std::move(dropped);
    EXPECT_FALSE(dropped.active());
    EXPECT_EQ(event->subscriberCount(), 2u);
  }
  event->Emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event->subscriberCount(), 1u);

  event.reset();
  EXPECT_FALSE(kept.active());
  kept.Reset();  // the event is gone: nothing to do, nothing to crash
}

}  // namespace
