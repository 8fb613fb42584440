// The character stage's turntable gives way to the player: it rests while the stage is turned
// by hand and for a moment after, then spins on.
#include "frontend/character_stage.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/transform.h"

namespace {

TEST(TurntableTest, RestsWhileHeldAndForAMomentAfter) {
  engine::Engine eng;
  eng.RegisterScene("Stage", [](engine::Scene&) {});
  eng.StartScene("Stage");
  bool held = false;
  auto& model = eng.CreateObject("Model");
  auto& table = model.AddComponentWith<frontend::Turntable>(
      [&](frontend::Turntable& t) { t.held = [&held] { return held; }; });
  const auto yaw = [&] { return engine::ToEuler(model.transform().localRotation()).y; };
  const auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) eng.Step(1.f / 60);
  };
  run(1);
  EXPECT_NEAR(yaw(), table.degreesPerSecond, 0.5f);
  held = true;
  const float at = yaw();
  run(2);
  EXPECT_FLOAT_EQ(yaw(), at);
  held = false;
  run(table.resumeSeconds - 0.1f);
  EXPECT_FLOAT_EQ(yaw(), at) << "still resting";
  run(1.1f);
  EXPECT_NEAR(yaw(), at + table.degreesPerSecond * 1.f, 1.f);
}

}  // namespace
