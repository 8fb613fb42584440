#pragma once
// An engine with one empty scene at 1920 x 1080, for the small presentation components.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"

namespace presentation_test {

class PresentationTest : public ::testing::Test {
 protected:
  PresentationTest() {
    eng.RegisterScene("Stage", [](engine::Scene&) {});
    eng.StartScene("Stage");
    eng.screen().width = 1920;
    eng.screen().height = 1080;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
  engine::Input& input() { return eng.input(); }

  static constexpr float kDt = 1.f / 60;
  engine::Engine eng;
};

}  // namespace presentation_test
