// What the player's options add to play: aim assist and auto-fire while the aim point rests on
// a living creature, rumble asks on hits, and the creature's mark in the chosen palette.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/gameplay/play_assists.h"
#include "kits/fps/npc_damage.h"
#include "kits/touch/haptics.h"
#include "kits/touch/look_tuning.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

namespace keys = platform::settings;

// Sets a camera at eye height facing a creature ten units ahead, then changes one option or turns
// the viewer and checks what the assists do with it. Options go through the store and a refresh,
// and the assists pick them up on a later frame, so the tests step between a change and its check.
// Every test starts with the aim already resting on the creature.
class PlayAssistsTest : public OptionsFixture {
 protected:
  PlayAssistsTest() {
    eng->RegisterScene("S", [this](engine::Scene& scene) {
      viewer = &scene.CreateObject("Viewer");
      viewer->tag = "Player";
      viewer->transform().SetLocalPosition({0, 1.6f, 0});
      viewer->AddComponent<engine::Camera>();
      creature = &scene.CreateObject("Creature");
      creature->transform().SetLocalPosition({0, 0, 10});
      creature->AddComponentWith<engine::Collider>([](engine::Collider& c) {
        // The box spans heights 0 to 3.2, so the level line of sight at 1.6 meets it halfway up.
        c.size = {1, 3.2f, 1};
        c.center = {0, 1.6f, 0};
      });
      npc = &creature->AddComponent<fps::NpcDamage>();
      creature->AddComponent<engine::AudioSource>();
      assists = &game::AddPlayAssists(scene);
    });
    eng->StartScene("S");
    Step(2);
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) eng->Step(1.f / 60);
  }
  void Set(const platform::FlagSetting& key, bool on) {
    // Refresh reads the store, so the write has to come first.
    key.Set(store(), on);
    player_options::Refresh(*eng);
  }
  engine::GameObject* viewer = nullptr;
  engine::GameObject* creature = nullptr;
  fps::NpcDamage* npc = nullptr;
  game::PlayAssists* assists = nullptr;
};

TEST_F(PlayAssistsTest, AimAssistSlowsTheLookOnlyOverALivingCreature) {
  EXPECT_TRUE(assists->aimOnCreature());
  EXPECT_FLOAT_EQ(touch::Look().assist, game::kAimAssistSlowdown);
  // The aim still rests on the creature here, so the factor of 1 comes from the option alone; the
  // turn further down tests the aim alone.
  Set(keys::kAimAssist, false);
  Step();
  EXPECT_FLOAT_EQ(touch::Look().assist, 1.f);
  Set(keys::kAimAssist, true);
  viewer->transform().SetLocalRotation(engine::FromEuler(0, 90));  // looking away
  Step();
  EXPECT_FALSE(assists->aimOnCreature());
  EXPECT_FLOAT_EQ(touch::Look().assist, 1.f);
}

TEST_F(PlayAssistsTest, AutoFireHoldsFireWhileTheAimRestsOnACreature) {
  Step(2);
  // No key is queued in this test, so a held Fire can come from the assist alone.
  EXPECT_FALSE(eng->input().Held(engine::actions::kFire));  // off by default
  Set(keys::kAutoFire, true);
  Step(2);
  EXPECT_TRUE(eng->input().Held(engine::actions::kFire));
  viewer->transform().SetLocalRotation(engine::FromEuler(0, 90));
  Step(2);
  EXPECT_FALSE(eng->input().Held(engine::actions::kFire));
}

TEST_F(PlayAssistsTest, HitsAskForRumbleOnlyWithVibrationOn) {
  auto* source = creature->GetComponent<engine::AudioSource>();
  // The count belongs to the type and not to this scene, so it is compared with its value before
  // the hit.
  const int before = touch::Haptics::requests();
  // A one-shot on the creature's own source stands for the hit; no damage is dealt.
  source->PlayOneShot("hit");
  Step();
  EXPECT_EQ(touch::Haptics::requests(), before + 1);
  EXPECT_GT(touch::Haptics::Take().strength, 0);
  Set(keys::kVibration, false);
  source->PlayOneShot("hit");
  Step();
  EXPECT_EQ(touch::Haptics::requests(), before + 1);
}

TEST_F(PlayAssistsTest, ACreatureInSightIsMarkedInThePlayersPalette) {
  engine::UiImage* mark = assists->creatureMarks.front();
  EXPECT_TRUE(mark->gameObject().activeSelf());
  EXPECT_NEAR(mark->rect.x + mark->rect.w / 2, 0.5f, 0.01f);  // straight ahead
  // Screen fractions grow downwards, so a smaller y is higher up.
  EXPECT_LT(mark->rect.y, 0.5f);                              // above the aim point
  EXPECT_EQ(mark->sprite, "circle");
  Set(keys::kColourSafe, true);
  Step();
  EXPECT_EQ(mark->sprite, "cross");
  // Straight behind, the creature would still project to the middle of the screen if its depth
  // were ignored, so the mark has to be hidden.
  viewer->transform().SetLocalRotation(engine::FromEuler(0, 180));
  Step();
  EXPECT_FALSE(mark->gameObject().activeSelf());
}

}  // namespace
}  // namespace options_test
