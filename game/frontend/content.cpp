#include "game/frontend/content.h"

#include "game/content_reader.h"
#include "game/scene_names.h"
#include "platform/url_check.h"

namespace game {

namespace {

void ReadScene(ContentObject& object, const std::string& member, Scenes& out) {
  int value = static_cast<int>(out);
  object.ReadEnum(member, value, SceneEnumNames());
  out = static_cast<Scenes>(value);
}

void ReadUrl(ContentObject& object, const std::string& member, std::string& out) {
  std::string url = out;
  object.Read(member, url);
  if (url != out && !platform::IsOpenableUrl(url))
    object.Fail(member, "must be an http or https address");
  out = url;
}

}  // namespace

MainMenuContent ReadMainMenuContent() {
  MainMenuContent c;
  ContentFile file("frontend/main_menu.json");
  if (!file.ok()) return {};
  ContentObject root = file.root();
  ReadScene(root, "NextScene", c.NextScene);
  ReadUrl(root, "MoreFunUrl", c.MoreFunUrl);
  ReadUrl(root, "PrivacyPolicyUrl", c.PrivacyPolicyUrl);
  root.Read("Title", c.Title);
  root.Read("Tagline", c.Tagline);
  root.Read("Help", c.Help);
  root.Finish();
  return file.ok() ? c : MainMenuContent{};
}

PlayerSelectionContent ReadPlayerSelectionContent() {
  PlayerSelectionContent c;
  ContentFile file("frontend/player_selection.json");
  if (!file.ok()) return {};
  ContentObject root = file.root();
  ReadScene(root, "PreviousScene", c.PreviousScene);
  ReadScene(root, "NextScene", c.NextScene);
  root.Read("add_coins_here_deafult", c.add_coins_here_deafult);
  root.Read("Title", c.Title);
  root.Finish();
  return file.ok() ? c : PlayerSelectionContent{};
}

LevelSelectionContent ReadLevelSelectionContent() {
  LevelSelectionContent c;
  ContentFile file("frontend/level_selection.json");
  if (!file.ok()) return {};
  ContentObject root = file.root();
  ReadScene(root, "PreviousScene", c.PreviousScene);
  ReadScene(root, "NextScene", c.NextScene);
  root.Read("Locked", c.Locked);
  root.Read("PlayableLevels", c.PlayableLevels);
  if (c.PlayableLevels < 0) root.Fail("PlayableLevels", "must not be negative");
  root.Read("Levels", c.Levels);
  if (c.Levels.size() > 24) root.Fail("Levels", "at most 24 level buttons fit the screen");
  root.Read("Title", c.Title);
  root.Finish();
  return file.ok() ? c : LevelSelectionContent{};
}

MusicContent ReadMusicContent() {
  MusicContent c;
  ContentFile file("frontend/music.json");
  if (!file.ok()) return {};
  ContentObject root = file.root();
  root.ReadClip("Clip", c.Clip);
  root.Read("Volume", c.Volume);
  if (c.Volume < 0 || c.Volume > 1) root.Fail("Volume", "must lie in 0 .. 1");
  root.Read("musicOnSprite", c.musicOnSprite);
  root.Read("musicOffSprite", c.musicOffSprite);
  root.Finish();
  return file.ok() ? c : MusicContent{};
}

}  // namespace game
