// Faders, sound banks, the ragdoll and the settings-asset store.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "kits/survival/assets/resource_assets.h"
#include "kits/survival/presentation/image_pulse.h"
#include "kits/survival/presentation/ragdoll_rig.h"
#include "kits/survival/presentation/sound_bank.h"
#include "tests/kits/survival/kit_fixture.h"

namespace survival_kit_test {
namespace {

using survival_kit::ImagePulse;

struct Owner : engine::Component {};

TEST_F(KitTest, APulseRisesToItsTargetPausesAndFadesToNothing) {
  GameObject& hud = eng.CreateObject("Hud");
  auto& image = hud.AddComponent<engine::UiImage>();
  image.color.a = 0;
  auto& owner = hud.AddComponent<Owner>();
  ImagePulse pulse;
  pulse.image = &image;
  pulse.minAlpha = 0.3f;
  pulse.fadeInSpeed = 10;
  pulse.fadeOutSpeed = 4;
  pulse.pause = 0.5f;

  struct Case {
    float target, reached;
  };
  for (const Case c : {Case{-0.1f, 0.3f}, Case{0.6f, 0.6f}, Case{-1.5f, 1.f}}) {
    pulse.StartCycle(c.target, owner);
    EXPECT_FLOAT_EQ(pulse.target(), c.reached) << c.target;
    EXPECT_TRUE(pulse.fading());
    RunFor(0.6f);  // about a third of a second to rise, then the half-second pause
    EXPECT_FLOAT_EQ(image.color.a, c.reached) << "held at the target through the pause";
    RunFor(3.f);
    EXPECT_EQ(image.color.a, 0.f);
    EXPECT_FALSE(pulse.fading());
  }
}

TEST_F(KitTest, ANewCycleRestartsFromTheCurrentAlpha) {
  GameObject& hud = eng.CreateObject("Hud");
  auto& image = hud.AddComponent<engine::UiImage>();
  image.color.a = 0;
  auto& owner = hud.AddComponent<Owner>();
  ImagePulse pulse;
  pulse.image = &image;
  pulse.fadeInSpeed = 3;
  pulse.pause = 5;
  pulse.StartCycle(1.f, owner);
  RunFor(0.2f);
  const float mid = image.color.a;
  ASSERT_GT(mid, 0.2f);
  ASSERT_LT(mid, 0.9f);
  pulse.StartCycle(0.2f, owner);  // the first cycle stops; the new one moves down to 0.2
  Frame();
  EXPECT_LT(image.color.a, mid);
  RunFor(2.f);
  EXPECT_FLOAT_EQ(image.color.a, 0.2f) << "the old cycle would have gone on to 1";
}

TEST_F(KitTest, APulseWithoutAnImageSaysSoAndDoesNothing) {
  GameObject& hud = eng.CreateObject("Hud");
  auto& owner = hud.AddComponent<Owner>();
  ImagePulse pulse;
  pulse.StartCycle(1.f, owner);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "[ImagePulse] - The image to fade is not assigned!"));
  EXPECT_FALSE(pulse.fading());
}

TEST_F(KitTest, ASoundBankPlaysEveryClipInTimeAndNothingWithoutASource) {
  GameObject& o = eng.CreateObject("Voice");
  auto& source = o.AddComponent<engine::AudioSource>();
  survival_kit::SoundBank bank{{"death", "scream", "hit"}, 0.5f};
  std::map<std::string, int> counts;
  for (int i = 0; i < 300; ++i) ++counts[bank.Play(eng.random(), &source, 1.f)];
  EXPECT_EQ(counts.size(), 3u);
  for (auto& [clip, n] : counts) EXPECT_GT(n, 60) << clip;
  EXPECT_EQ(eng.audio().history().back().volume, 0.5f);
  EXPECT_EQ(bank.Play(eng.random(), nullptr), "");
  EXPECT_EQ(survival_kit::SoundBank{}.Play(eng.random(), &source), "");
}

TEST_F(KitTest, TheRagdollFallsToTheGroundAndStandsBackInItsPose) {
  GameObject& body = eng.CreateObject("Body");
  body.layer = 8;
  GameObject& head = eng.CreateObject("Head", &body);
  head.layer = 8;
  head.transform().SetLocalPosition({0, 1.7f, 0});
  auto& rig = body.AddComponentWith<survival_kit::RagdollRig>(
      [&](survival_kit::RagdollRig& r) { r.bones = {&head}; });
  Frame();
  rig.Enable();
  EXPECT_EQ(head.layer, rig.ragdollLayer);
  RunFor(2.f);
  EXPECT_NEAR(head.transform().position().y, 0.05f, 0.02f) << "resting on the floor";
  EXPECT_GT(std::abs(engine::ToEuler(head.transform().localRotation()).x), 30.f) << "tipped over";
  rig.Disable();
  EXPECT_EQ(head.layer, 8);
  EXPECT_EQ(head.transform().localPosition(), Vec3(0, 1.7f, 0));
  EXPECT_EQ(head.transform().localRotation(), engine::Quat(1, 0, 0, 0));
}

struct Tuning {
  int value = 0;
};

TEST(ResourceAssets, LoadersRunOnFirstUseAndAgainOnlyAfterAnUnload) {
  survival_kit::ResourceAssets::Reset();
  int loads = 0;
  survival_kit::ResourceAssets::RegisterLoader<Tuning>([&] {
    ++loads;
    return std::vector<std::shared_ptr<Tuning>>{std::make_shared<Tuning>(Tuning{1}),
                                                std::make_shared<Tuning>(Tuning{2})};
  });
  EXPECT_EQ(loads, 0);
  auto first = survival_kit::ResourceAssets::LoadAll<Tuning>();
  auto again = survival_kit::ResourceAssets::LoadAll<Tuning>();
  EXPECT_EQ(loads, 1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], again[0]);
  survival_kit::ResourceAssets::Unload();
  survival_kit::ResourceAssets::LoadAll<Tuning>();
  EXPECT_EQ(loads, 2);
  survival_kit::ResourceAssets::Reset();
  EXPECT_TRUE(survival_kit::ResourceAssets::LoadAll<Tuning>().empty());
}

}  // namespace
}  // namespace survival_kit_test
