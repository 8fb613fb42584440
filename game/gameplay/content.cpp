#include "game/gameplay/content.h"

#include "game/content_reader.h"
#include "game/scene_names.h"

namespace game {

namespace {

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
  root.ReadClip("Music", c.Music);
  root.ReadClip("LevelCompleteSFX", c.LevelCompleteSFX);
  root.ReadClip("LevelFailedSFX", c.LevelFailedSFX);
  root.ReadClip("CountDown", c.CountDown);
  root.Read("HelpText", c.HelpText);
  root.Ignore("_comment");
  root.Finish();
  return file.ok() ? c : defaults;
}

}  // namespace game
