// The game's sounds play on the buses a player's volume controls will expect: the tracks on
// music, the jingles and countdown on the interface, the world on effects, people on voice.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/autoplay/mission_bot.h"
#include "kits/fps/first_person_player.h"
#include "platform/clips.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::AudioBus;

class SoundBusesTest : public testing_support::GameFixture {
 protected:
  // The bus each clip last played on.
  std::map<std::string, AudioBus> Buses() const {
    std::map<std::string, AudioBus> out;
    for (const auto& p : eng->audio().history()) out[p.clip] = p.bus;
    return out;
  }
};

TEST_F(SoundBusesTest, EachSoundOfAWonTimedLevelPlaysOnItsBus) {
  GameManager::Instance().CurrentLevel = 2;  // timed: the countdown runs out at the end
  StartIn("GamePlay");
  game::MissionBot bot;
  for (int i = 0; i < 120 * 60 && !bot.outcome(); ++i) {
    bot.BeforeFrame(*eng);
    Frame();
  }
  ASSERT_EQ(bot.outcome(), std::optional<bool>(true));
  auto* player = eng->FindObjectOfType<fps::FirstPersonPlayer>();
  ASSERT_TRUE(player && player->otherfx);
  player->otherfx->PlayOneShot(player->painClip);

  const auto buses = Buses();
  const std::map<std::string_view, AudioBus> expected = {
      {platform::clips::kMusicLoop, AudioBus::Music},
      {platform::clips::kWin, AudioBus::Interface},
      {platform::clips::kPlayerPain, AudioBus::Voice},  // the player's pain
  };
  for (const auto& [clip, bus] : expected) {
    const auto it = buses.find(std::string(clip));
    ASSERT_NE(it, buses.end()) << clip << " did not play";
    EXPECT_EQ(it->second, bus) << clip;
  }
}

}  // namespace
