// Handlers come and go while events are delivered, and tokens may outlive their event.
#include "kits/adsdk/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kits/adsdk/mediation_sdk.h"

namespace {

TEST(SdkEvent, HandlersRemovedOrAddedDuringAnEmissionWaitForTheNextOne) {
  adsdk::Event<std::string> event;
  std::vector<std::string> calls;
  adsdk::Subscription second;
  adsdk::Subscription added;
  adsdk::Subscription first = event.Subscribe([&](const std::string& s) {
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

TEST(SdkEvent, ResettingOrDroppingATokenUnsubscribesAndATokenMayOutliveItsEvent) {
  int calls = 0;
  auto event = std::make_unique<adsdk::Event<>>();
  adsdk::Subscription kept = event->Subscribe([&] { ++calls; });
  {
    adsdk::Subscription dropped = event->Subscribe([&] { ++calls; });
    adsdk::Subscription moved = std::move(dropped);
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

TEST(SdkInstance, FollowsTheRunningEngineAndOldTokensStaySafe) {
  adsdk::MediationSdk::ResetForTests();
  std::optional<adsdk::Subscription> token;
  adsdk::MediationSdk* first = nullptr;
  {
    engine::Engine eng;
    eng.RegisterScene("S", [](engine::Scene&) {});
    eng.StartScene("S");
    first = &adsdk::MediationSdk::Instance();
    EXPECT_EQ(first, &adsdk::MediationSdk::Instance());
    token = first->OnSdkInitializedEvent.Subscribe([](const std::string&) {});
    first->Initialize("0123456789abcdef0123456789abcdef");
  }
  engine::Engine next;
  next.RegisterScene("S", [](engine::Scene&) {});
  next.StartScene("S");
  adsdk::MediationSdk& second = adsdk::MediationSdk::Instance();
  EXPECT_FALSE(second.IsInitialized());
  EXPECT_EQ(second.OnSdkInitializedEvent.subscriberCount(), 0u);
  EXPECT_FALSE(token->active());
  token.reset();
  next.Step(1.f / 60);  // the new instance's hook runs on the new engine
  adsdk::MediationSdk::ResetForTests();
  next.Step(1.f / 60);  // and is gone with it
}

}  // namespace
