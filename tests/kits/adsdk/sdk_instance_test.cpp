// One SDK instance per engine; tokens of an old instance stay safe.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/event.h"
#include "kits/adsdk/mediation_sdk.h"

namespace {

TEST(SdkInstance, FollowsTheRunningEngineAndOldTokensStaySafe) {
  adsdk::MediationSdk::ResetForTests();
  std::optional<engine::Subscription> token;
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
