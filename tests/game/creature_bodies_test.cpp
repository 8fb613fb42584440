// The creatures' bodies in content: each reads, names a controller that reads, carries the
// clips the creatures play, and moves when played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/animated_body.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "platform/sdl_asset_source.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}

struct Heard : engine::Component, engine::AnimationEventListener {
  std::vector<std::string> names;
  void OnAnimationEvent(const engine::AnimationEvent& e) override { names.push_back(e.name); }
};

TEST(CreatureBodies, EveryBodyReadsAndPlaysTheCreaturesClips) {
  const fs::path dir =
      fs::path(platform::SdlAssetSource::ForProcess().folders().content) / "creatures";
  int bodies = 0;
  for (const auto& entry : fs::directory_iterator(dir / "bodies")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++bodies;
    std::string error;
    auto body = engine::ParseBody(ReadJson(entry.path()), &error);
    ASSERT_TRUE(body) << error;
    auto controller = engine::ParseAnimatorController(
        ReadJson(dir / "animation" / (body->controller + ".json")), &error);
    ASSERT_TRUE(controller) << error;
    for (const char* clip : {"Idle", "Walk", "Run", "Attack", "Get Hit", "Death"})
      EXPECT_NE(controller->FindClip(clip), nullptr) << clip;
    ASSERT_GE(controller->layers.size(), 2u) << "layer 1 holds the hit reaction";

    engine::Engine eng;
    eng.RegisterScene("S", [](engine::Scene&) {});
    eng.StartScene("S");
    engine::GameObject& root = eng.CreateObject("Creature");
    engine::Animator& animator = engine::BuildBody(
        root, *body, std::make_shared<engine::AnimatorController>(std::move(*controller)));
    Heard& heard = root.AddComponent<Heard>();
    for (const char* p : {"Run", "Walk", "Attack", "Get Hit", "Die"})
      EXPECT_TRUE(animator.HasParameter(p)) << p;
    engine::GameObject* leg = root.FindChild("LegL");
    ASSERT_NE(leg, nullptr);
    const engine::Quat rest = leg->transform().localRotation();
    animator.SetBool("Run", true);
    for (int i = 0; i < 30; ++i) eng.Step(1.f / 60);
    EXPECT_EQ(animator.CurrentState(), "Run");
    EXPECT_GT(glm::angle(rest * glm::inverse(leg->transform().localRotation())), 0.1f)
        << "the legs swing";
    animator.SetTrigger("Attack");
    for (int i = 0; i < 60; ++i) eng.Step(1.f / 60);
    EXPECT_NE(std::find(heard.names.begin(), heard.names.end(), "Hit"), heard.names.end());
    animator.SetTrigger("Die");
    for (int i = 0; i < 120; ++i) eng.Step(1.f / 60);
    EXPECT_EQ(animator.CurrentState(), "Death");
    EXPECT_LT(root.FindChild("Hips")->transform().position().y, 0.5f) << "it lies down";
  }
  EXPECT_GE(bodies, 3);
}

}  // namespace
