// The hit reaction: every accepted loss of health weighs in the hit layer by the damage and
// fires "Get Hit"; heals and refused changes leave the animation alone.
#include "creatures/ai_animator.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "tests/creatures/creature_fixture.h"

namespace {

using creatures_test::CreatureWorld;
using survival_kit::HealthChangeData;

class AIAnimatorTest : public CreatureWorld {
 protected:
  AIAnimatorTest() {
    engine::GameObject& c = eng.CreateObject("Creature");
    hub = &c.AddComponentWith<survival_kit::EntityEventHub>(
        [](survival_kit::EntityEventHub& h) { h.Health.SetAndDontUpdate(150); });
    c.AddComponentWith<survival_kit::EntityVitals>(
        [](survival_kit::EntityVitals& v) { v.maxHealth = 150; });
    animator = &c.AddComponent<engine::Animator>();
    animator->SetController(creatures_test::BareController());
    animator->SetLayerWeight(1, 0.05f);
    hit = &c.AddComponent<AIAnimator>();
    Frame();
  }
  survival_kit::EntityEventHub* hub = nullptr;
  engine::Animator* animator = nullptr;
  AIAnimator* hit = nullptr;
};

TEST_F(AIAnimatorTest, FindsTheAnimatorBesideIt) {
  EXPECT_EQ(hit->m_Animator.get(), animator);
}

TEST_F(AIAnimatorTest, TheHitLayerWeighsTheDamageAndEveryHitFiresTheReaction) {
  struct Case {
    float delta;
    float weight;  // of layer 1 afterwards
    bool reacts;
  };
  const Case cases[] = {{-30, 0.3f, true}, {+10, 0.3f, false}, {0, 0.3f, false},
                        {-100, 1.f, true}, {-5, 0.05f, true},  {+40, 0.05f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    animator->ResetTrigger("Get Hit");
    ASSERT_TRUE(hub->ChangeHealth.Try(HealthChangeData::Of(c.delta)));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), c.weight);
    EXPECT_EQ(animator->IsTriggerSet("Get Hit"), c.reacts);
  }
}

TEST_F(AIAnimatorTest, AChangeTheVitalsRefuseIsNotAHit) {
  ASSERT_TRUE(hub->ChangeHealth.Try(HealthChangeData::Of(-150)));  // dead
  animator->ResetTrigger("Get Hit");
  animator->SetLayerWeight(1, 0);
  EXPECT_FALSE(hub->ChangeHealth.Try(HealthChangeData::Of(-20)));
  EXPECT_EQ(animator->GetLayerWeight(1), 0.f);
  EXPECT_FALSE(animator->IsTriggerSet("Get Hit"));
}

TEST_F(AIAnimatorTest, GoneBeforeItsHubItHearsNoMore) {
  eng.Destroy(*hit);
  Frame();
  animator->ResetTrigger("Get Hit");
  ASSERT_TRUE(hub->ChangeHealth.Try(HealthChangeData::Of(-30)));
  EXPECT_FALSE(animator->IsTriggerSet("Get Hit"));
}

}  // namespace
