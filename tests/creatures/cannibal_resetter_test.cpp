// The reset of a fixed set of creatures: made at the start and at each press of the reset
// control, after everything under the container goes at the end of that frame.
#include "creatures/cannibal_resetter.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "session/game_actions.h"
#include "tests/creatures/creature_fixture.h"

namespace {

using creatures_test::CreatureWorld;
using creatures_test::Marker;
using engine::GameObject;
using engine::Vec3;

class CannibalResetterTest : public CreatureWorld {
 protected:
  CannibalResetter& Resetter(int points) {
    GameObject& o = eng.CreateObject("CannibalResetter");
    container = &eng.CreateObject("m_Container", &o);
    std::vector<engine::Ref<GameObject>> spawns;
    for (int k = 0; k < points; ++k) {
      GameObject& p = eng.CreateObject("Spawn", &o);
      p.transform().SetLocalPosition({3.f * static_cast<float>(k), 0, 10});
      p.transform().SetLocalRotation(engine::FromEuler(0, 30.f * static_cast<float>(k)));
      spawns.emplace_back(p);
    }
    return o.AddComponentWith<CannibalResetter>([&](CannibalResetter& r) {
      r.m_CannibalTemplate = Marker(false, "Cannibal");
      r.m_SpawnPoints = spawns;
      r.m_Container = container;
    });
  }
  std::vector<GameObject*> Living() const {
    std::vector<GameObject*> out;
    for (GameObject* c : container->children())
      if (!c->IsDestroyPending()) out.push_back(c);
    return out;
  }
  void PressReset() { eng.input().QueueActionTap(game_actions::kResetCreatures); }

  GameObject* container = nullptr;
};

TEST_F(CannibalResetterTest, StartingMakesOneCreatureAtEachPointWithItsPose) {
  Resetter(3);
  Frame();
  const auto made = Living();
  ASSERT_EQ(made.size(), 3u);
  for (size_t k = 0; k < made.size(); ++k) {
    EXPECT_EQ(made[k]->name(), "Cannibal");
    EXPECT_NEAR(glm::distance(made[k]->transform().position(), Vec3(3.f * k, 0, 10)), 0, 1e-4f);
    EXPECT_NEAR(made[k]->transform().eulerAngles().y, 30.f * k, 1e-3f);
  }
}

TEST_F(CannibalResetterTest, WithoutSpawnPointsAResetOnlyClearsAndAnythingUnderTheContainerGoes) {
  Resetter(0);
  Frame();
  eng.CreateObject("Lantern", container);
  eng.CreateObject("Stray", container);
  PressReset();
  Frame();
  EXPECT_TRUE(Living().empty()) << "destroyed, to go at the end of the frame";
  Frame();
  EXPECT_TRUE(container->children().empty());
}

TEST_F(CannibalResetterTest, TwoQuickResetsLeaveExactlyOneCreaturePerPoint) {
  Resetter(2);
  Frame();
  eng.CreateObject("Stray", container);
  ASSERT_EQ(Living().size(), 3u);
  const unsigned long long made_before = Living().back()->order();
  PressReset();
  Frame(2);
  PressReset();
  Frame(2);
  const auto now = Living();
  EXPECT_EQ(container->children().size(), 2u);
  ASSERT_EQ(now.size(), 2u);
  for (GameObject* c : now) EXPECT_GT(c->order(), made_before) << "made by the second reset";
}

}  // namespace
