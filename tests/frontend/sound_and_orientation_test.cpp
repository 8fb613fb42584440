#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "frontend/music.h"
#include "frontend/orientation_checker.h"
#include "frontend/soudddss.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class SoundTest : public GameFixture {
 protected:
  std::string Icon() { return Obj("PasueMusic")->GetComponent<engine::UiButton>()->sprite; }
};

TEST_F(SoundTest, OneMusicObjectHowEverOftenTheMenusReturn) {
  StartIn("MainMenu");
  Frame();
  Music* first = Music::Instance.get();
  ASSERT_TRUE(first);
  for (int i = 0; i < 5; ++i) {
    for (const char* scene : {"PlayerSelection", "LevelSelection", "MainMenu"}) {
      eng->LoadScene(scene);
      Frame(2);
    }
  }
  EXPECT_EQ(eng->FindObjectsOfType<Music>().size(), 1u);
  EXPECT_EQ(Music::Instance.get(), first);
  // The surviving object kept playing: the clip started once.
  EXPECT_EQ(eng->audio().PlayCount(first->gameObject().GetComponent<engine::AudioSource>()->clip),
            1);
}

TEST_F(SoundTest, AnyStoredMuteValueSilencesAndTheNextPressTurnsSoundOn) {
  SetSetting("Muted", 5);
  StartIn("MainMenu");
  Frame();
  EXPECT_EQ(eng->audio().volume(), 0.f);
  EXPECT_EQ(Icon(), "sound_off");

  ASSERT_TRUE(Click("PasueMusic"));
  EXPECT_EQ(Setting("Muted"), 0);
  EXPECT_EQ(eng->audio().volume(), 1.f);
  EXPECT_EQ(Icon(), "sound_on");

  ASSERT_TRUE(Click("PasueMusic"));
  EXPECT_EQ(Setting("Muted"), 1);
  EXPECT_EQ(eng->audio().volume(), 0.f);
  EXPECT_EQ(Icon(), "sound_off");
}

TEST_F(SoundTest, TheMenuMusicIsOnTheMusicBusAndMuteSilencesEveryBusThroughTheMaster) {
  StartIn("MainMenu");
  Frame();
  ASSERT_FALSE(eng->audio().history().empty());
  EXPECT_EQ(eng->audio().history().front().bus, platform::AudioBus::Music);
  eng->audio().SetBusVolume(platform::AudioBus::Music, 0.4f);
  ASSERT_TRUE(Click("PasueMusic"));
  EXPECT_EQ(eng->audio().volume(), 0.f);
  ASSERT_TRUE(Click("PasueMusic"));
  EXPECT_EQ(eng->audio().volume(), 1.f);
  EXPECT_EQ(eng->audio().busVolume(platform::AudioBus::Music), 0.4f) << "a bus keeps its own";
}

TEST_F(SoundTest, WithoutAMusicObjectTheButtonStillWorks) {
  eng->RegisterScene("Bare", [](engine::Scene& scene) {
    auto& o = scene.CreateObject("SoundToggle");
    auto& b = scene.CreateObject("PasueMusic", &o).AddComponent<engine::UiButton>();
    auto& s = o.AddComponentWith<soudddss>([&](soudddss& t) {
      t.musictoggleButton = engine::Ref<engine::UiButton>(b);
      t.musicOnSprite = "on";
      t.musicOffSprite = "off";
    });
    b.onClick = [&s] { s.PasueMusic(); };
  });
  eng->StartScene("Bare");
  Frame();
  EXPECT_EQ(Icon(), "on");
  ASSERT_TRUE(Click("PasueMusic"));
  EXPECT_EQ(Setting("Muted"), 1);
  EXPECT_EQ(Icon(), "off");
  EXPECT_EQ(eng->audio().volume(), 0.f);
}

class OrientationTest : public GameFixture {
 protected:
  void SetUp() override {
    eng->RegisterScene("Panel", [this](engine::Scene& scene) {
      auto& panel = scene.CreateObject("Panel");
      portrait = &scene.CreateObject("Portrait", &panel);
      landscape = &scene.CreateObject("Landscape", &panel);
      portrait->SetActive(portrait_start);
      landscape->SetActive(landscape_start);
      checker = &panel.AddComponent<OrientationChecker>();
    });
  }
  void Build(engine::Orientation o, bool portrait_on, bool landscape_on) {
    eng->screen().orientation = o;
    portrait_start = portrait_on;
    landscape_start = landscape_on;
    eng->StartScene("Panel");
  }
  bool portrait_start = false, landscape_start = false;
  engine::GameObject* portrait = nullptr;
  engine::GameObject* landscape = nullptr;
  OrientationChecker* checker = nullptr;
};

TEST_F(OrientationTest, EnableShowsTheMatchingLayoutAndLeavesTheOther) {
  using O = engine::Orientation;
  struct Case {
    O orientation;
    bool other_start;
    bool portrait, landscape;
  } cases[] = {
      {O::Portrait, true, true, true},              // landscape left as it was: shown
      {O::PortraitUpsideDown, false, true, false},  // ... or hidden
      {O::LandscapeLeft, false, false, true},
      {O::LandscapeRight, true, true, true},
      {O::Unknown, false, false, false},  // nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    const bool portrait_mode =
        c.orientation == O::Portrait || c.orientation == O::PortraitUpsideDown;
    Build(c.orientation, portrait_mode ? false : c.other_start,
          portrait_mode ? c.other_start : false);
    EXPECT_EQ(portrait->activeSelf(), c.portrait);
    EXPECT_EQ(landscape->activeSelf(), c.landscape);
  }
}

TEST_F(OrientationTest, DisableHidesTheLayoutOfTheOrientationAtThatMoment) {
  Build(engine::Orientation::Portrait, false, false);
  ASSERT_TRUE(portrait->activeSelf());
  // Rotating while enabled switches nothing.
  eng->screen().orientation = engine::Orientation::LandscapeLeft;
  Frame(3);
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());
  landscape->SetActive(true);
  checker->SetEnabled(false);  // disabled in landscape: the landscape child goes
  EXPECT_FALSE(landscape->activeSelf());
  EXPECT_TRUE(portrait->activeSelf());
  checker->SetEnabled(true);
  EXPECT_TRUE(landscape->activeSelf());
}

}  // namespace
