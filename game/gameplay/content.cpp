#include "game/gameplay/content.h"

#include "game/content_reader.h"
#include "game/scene_names.h"
#include "platform/sdl_audio/clip_names.h"

namespace game {

namespace {

// The game synthesises its sounds, so a clip must be one it knows; "" plays nothing.
void ReadClip(ContentObject& o, const std::string& member, std::string& out) {
  std::string clip = out;
  const bool present = o.Has(member);
  o.Read(member, clip);
  if (!present || !o.json().at(member).is_string()) return;
  if (!clip.empty() && platform::clips::ClipSeconds(clip) <= 0)
    return o.Fail(member, "'" + clip + "' is not a sound the game knows");
  out = clip;
}

void ReadDelay(ContentObject& o, const std::string& member, float& out) {
  float v = out;
  o.Read(member, v);
  if (v < 0 || v > 60) return o.Fail(member, "must be from 0 to 60 seconds");
  out = v;
}

}  // namespace

GameplayContent LoadGameplayContent() {
  const GameplayContent defaults;
  GameplayContent c;
  ContentFile file(kGameplayFile);
  if (!file.ok()) return defaults;
  ContentObject root = file.root();
  int previous = static_cast<int>(c.PreviousScene);
  int next = static_cast<int>(c.NextScene);
  root.ReadEnum("PreviousScene", previous, SceneEnumNames());
  root.ReadEnum("NextScene", next, SceneEnumNames());
  c.PreviousScene = static_cast<Scenes>(previous);
  c.NextScene = static_cast<Scenes>(next);
  root.Read("PlayableLevels", c.PlayableLevels);
  if (c.PlayableLevels < 1 || c.PlayableLevels > 50)
    root.Fail("PlayableLevels", "must be from 1 to 50");
  root.Read("ReasonBased", c.ReasonBased);
  for (ContentObject& o : root.Array("States")) {
    GameOverContent state;
    o.Read("Icon", state.Icon);
    o.Read("Reason", state.Reason);
    o.Finish();
    c.States.push_back(std::move(state));
  }
  ReadDelay(root, "GameWinDelay", c.GameWinDelay);
  ReadDelay(root, "GameLooseDelay", c.GameLooseDelay);
  ReadClip(root, "Music", c.Music);
  ReadClip(root, "LevelCompleteSFX", c.LevelCompleteSFX);
  ReadClip(root, "LevelFailedSFX", c.LevelFailedSFX);
  ReadClip(root, "CountDown", c.CountDown);
  root.Read("HelpText", c.HelpText);
  root.Ignore("_comment");
  root.Finish();
  return file.ok() ? c : defaults;
}

}  // namespace game
