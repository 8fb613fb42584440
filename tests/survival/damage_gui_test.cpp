// The damage flash and the direction indicator.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui.h"
#include "kits/survival/presentation/hud_controller.h"
#include "kits/survival/vitals/player_vitals.h"
#include "survival/damage_gui.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

using survival_kit::HealthChangeData;

class DamageTest : public SurvivalTest {
 protected:
  DamageTest() {
    GameObject& player = eng.CreateObject("Player");
    hub = &player.AddComponent<PlayerEventHandler>();
    player.AddComponent<survival_kit::PlayerVitals>();
    hub->LookDirection.Set({0, 0, 1});
    GameObject& hud = eng.CreateObject("Hud");
    hud.AddComponentWith<survival_kit::HudController>(
        [&](survival_kit::HudController& h) { h.player = hub; });
    GameObject& blood = eng.CreateObject("BloodScreen", &hud);
    auto& bloodImage = blood.AddComponent<engine::UiImage>();
    bloodImage.color.a = 0;
    indicator = &eng.CreateObject("m_IndicatorRT", &hud);
    auto& arrow = indicator->AddComponent<engine::UiImage>();
    arrow.color.a = 0;
    gui = &hud.AddComponentWith<DamageGUI>([&](DamageGUI& g) {
      g.m_BloodScreenFader.image = &bloodImage;
      g.m_BloodScreenFader.minAlpha = 0.3f;
      g.m_BloodScreenFader.pause = 0.5f;
      g.m_IndicatorFader.image = &arrow;
      g.m_IndicatorFader.pause = 1.f;
      g.m_IndicatorRT = indicator;
    });
    Frame();
  }
  void Hurt(float damage, Vec3 from = {0, 0, 0}) {
    hub->ChangeHealth.Try(HealthChangeData::Of(-damage, from));
  }

  PlayerEventHandler* hub;
  GameObject* indicator;
  DamageGUI* gui;
};

TEST_F(DamageTest, TheFlashFollowsTheDamageWithinItsBounds) {
  struct Case {
    float delta, flash;
  };
  for (const Case c : {Case{-10, 0.3f}, Case{-60, 0.6f}, Case{-150, 1.f}}) {
    hub->Health.Set(100);
    hub->ChangeHealth.Try(HealthChangeData::Of(c.delta));
    EXPECT_TRUE(gui->m_BloodScreenFader.fading()) << c.delta;
    EXPECT_FLOAT_EQ(gui->m_BloodScreenFader.target(), c.flash) << c.delta;
    RunFor(0.7f);  // risen (in under 0.6 s) and held through the pause
    EXPECT_FLOAT_EQ(gui->m_BloodScreenFader.alpha(), c.flash) << c.delta;
    EXPECT_FALSE(gui->m_IndicatorFader.fading()) << "no point of origin, no indicator";
    RunFor(5.f);
  }
}

TEST_F(DamageTest, HealingAndNothingShowNothing) {
  hub->Health.Set(50);
  hub->ChangeHealth.Try(HealthChangeData::Of(+20, {3, 0, 3}));
  hub->ChangeHealth.Try(HealthChangeData::Of(0, {3, 0, 3}));
  EXPECT_FALSE(gui->m_BloodScreenFader.fading());
  EXPECT_FALSE(gui->m_IndicatorFader.fading());
  EXPECT_EQ(gui->m_LastHitPoint, Vec3(0, 0, 0));
}

TEST_F(DamageTest, TheIndicatorPointsWhereTheHitCameFrom) {
  struct Case {
    const char* from;
    Vec3 point;
    float angle;
    engine::Vec2 offset;
  };
  const Case cases[] = {
      {"ahead", {0, 1, 10}, 0, {0, 128}},
      {"behind", {0, 1, -10}, 180, {0, -128}},
      {"right", {10, 1, 0}, -90, {128, 0}},
      {"left", {-10, 1, 0}, 90, {-128, 0}},
  };
  for (const Case& c : cases) {
    hub->Health.Set(100);
    Hurt(10, c.point);
    Frame();
    EXPECT_EQ(gui->m_LastHitPoint, c.point);
    EXPECT_NEAR(std::abs(gui->IndicatorAngle()), std::abs(c.angle), 0.01f) << c.from;
    if (std::abs(c.angle) < 179) {
      EXPECT_NEAR(gui->IndicatorAngle(), c.angle, 0.01f) << c.from;
    }
    EXPECT_NEAR(gui->IndicatorOffset().x, c.offset.x, 0.01f) << c.from;
    EXPECT_NEAR(gui->IndicatorOffset().y, c.offset.y, 0.01f) << c.from;
    RunFor(5.f);
  }
}

TEST_F(DamageTest, TurningLeftSwingsTheIndicatorAQuarterCircleClockwise) {
  Hurt(10, {0, 0, 10});
  Frame();
  EXPECT_NEAR(gui->IndicatorOffset().y, 128.f, 0.01f);  // top
  hub->LookDirection.Set({-1, 0, 0});                   // a quarter turn to the left
  Frame();
  EXPECT_NEAR(gui->IndicatorOffset().x, 128.f, 0.01f);  // right: clockwise from the top
  EXPECT_NEAR(gui->IndicatorOffset().y, 0.f, 0.01f);
  // Damage without a point leaves the indicator as it was.
  Hurt(5);
  Frame();
  EXPECT_NEAR(gui->IndicatorOffset().x, 128.f, 0.01f);
  EXPECT_EQ(gui->m_LastHitPoint, Vec3(0, 0, 10));
}

TEST_F(DamageTest, AViewStraightDownKeepsTheIndicatorWhereItWas) {
  Hurt(10, {10, 0, 0});
  Frame();
  const engine::Vec2 before = gui->IndicatorOffset();
  hub->LookDirection.Set({0, -1, 0});
  Frame();
  EXPECT_EQ(gui->IndicatorOffset(), before);
  EXPECT_FALSE(std::isnan(gui->IndicatorAngle()));
}

}  // namespace
}  // namespace survival_test
