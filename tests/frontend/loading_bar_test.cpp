#include <gtest/gtest.h>

#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "frontend/level_selection.h"
#include "frontend/player_selection.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Reads the bar after every component's frame step, before the scene switch at the end of the
// frame, which is the last moment a player sees the loading panel.
class BarWatcher : public engine::Component {
 public:
  std::shared_ptr<engine::AsyncOperation>* load = nullptr;
  engine::Ref<engine::UiSlider> bar;
  std::vector<std::pair<float, float>>* seen = nullptr;  // (progress, bar)
  void OnLateUpdate() override {
    if (load && *load && bar) seen->emplace_back((*load)->progress(), bar->value());
  }
};

class LoadingBarTest : public GameFixture {};

TEST_F(LoadingBarTest, BarFollowsTheLoadAndJumpsToFullAtNineTenths) {
  struct Case {
    const char* scene;
    const char* play;
    const char* next;
  } cases[] = {{"PlayerSelection", "PlayLevel", "LevelSelection"},
               {"LevelSelection", "PlayLevel(1)", "GamePlay"}};
  bool registered = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    if (!registered) {
      StartIn(c.scene);
      registered = true;
    } else {
      eng->StartScene(c.scene);
    }
    Frame();
    std::shared_ptr<engine::AsyncOperation>* load = nullptr;
    engine::UiSlider* bar = Obj("FillBar")->GetComponent<engine::UiSlider>();
    if (auto* p = eng->FindObjectOfType<PlayerSelection>()) load = &p->async;
    if (auto* l = eng->FindObjectOfType<LevelSelection>()) load = &l->async;
    ASSERT_TRUE(load && bar);
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_FALSE(Obj("LoadingScreen")->activeSelf());

    std::vector<std::pair<float, float>> seen;
    eng->activeScene().CreateObject("BarWatcher").AddComponentWith<BarWatcher>([&](BarWatcher& w) {
      w.load = load;
      w.bar = engine::Ref<engine::UiSlider>(bar);
      w.seen = &seen;
    });
    ASSERT_TRUE(Click(c.play));
    EXPECT_TRUE(Obj("LoadingScreen")->activeSelf());
    ASSERT_TRUE(RunUntilScene(c.next, 600));
    Frame();  // the new scene's removals are done before the next case switches scenes

    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
      EXPECT_LT(seen[i].first, 0.9f);
      EXPECT_FLOAT_EQ(seen[i].second, seen[i].first);
    }
    EXPECT_GE(seen.back().first, 0.9f);
    EXPECT_FLOAT_EQ(seen.back().second, 1.f);
  }
}

}  // namespace
