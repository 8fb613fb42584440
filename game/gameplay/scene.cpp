// The gameplay scene: every level of the game in one scene, built from content/gameplay.json,
// content/levels/ and content/characters.json. The mission controller switches the level being
// played on and destroys the others when the scene starts.
#include <string>
#include <vector>

#include "ads/ad_config.h"
#include "ads/ad_scene_objects.h"
#include "ads/play_banner_placement.h"
#include "creatures/creature_prefab.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/scene.h"
#include "frontend/music.h"
#include "game/frontend/characters.h"
#include "game/frontend/widgets.h"
#include "game/gameplay/captions.h"
#include "game/gameplay/characters.h"
#include "game/gameplay/content.h"
#include "game/gameplay/creature_content.h"
#include "game/gameplay/hud.h"
#include "game/gameplay/hud_layout.h"
#include "game/gameplay/kill_counter.h"
#include "game/gameplay/level_content.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/play_assists.h"
#include "game/gameplay/sky_options.h"
#include "game/gameplay/survivor_character.h"
#include "game/scene_builders.h"
#include "kits/sky/sky_controller.h"
#include "mission/game_controller.h"
#include "presentation/main_menus.h"
#include "presentation/main_menus_prefab.h"
#include "presentation/weather_changer.h"
#include "session/game_manager.h"

namespace game {

namespace {

// Captions sit over the HUD and under every dialog.
constexpr int kCaptionOrder = 60;

SFX_Objects BuildSounds(engine::Scene& scene, const GameplayContent& content) {
  SFX_Objects sfx;
  engine::GameObject& root = scene.CreateObject("SFXController");
  engine::GameObject& music = scene.CreateObject("BGMusicLoops[0]", &root);
  // The menus' music object lives on into the level; a second loop of the same track over it
  // would only blur both, so the level plays its own music only when there is none.
  const std::string clip = Music::Instance ? std::string() : content.Music;
  music.AddComponentWith<engine::AudioSource>([&](engine::AudioSource& a) {
    a.clip = clip;
    a.bus = platform::AudioBus::Music;
    a.loop = true;
    a.playOnEnable = !clip.empty();
    a.volume = 0.6f;
  });
  sfx.BGMusicLoops.emplace_back(music);

  engine::GameObject& countdown = scene.CreateObject("CountDown", &root);
  countdown.AddComponentWith<engine::AudioSource>([&](engine::AudioSource& a) {
    a.clip = content.CountDown;
    a.bus = platform::AudioBus::Interface;
    a.loop = true;
    a.playOnEnable = !content.CountDown.empty();
  });
  countdown.SetActive(false);
  sfx.CountDown = &countdown;
  sfx.LevelCompleteSFX = content.LevelCompleteSFX;
  sfx.LevelFailedSFX = content.LevelFailedSFX;
  return sfx;
}

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
  const GameplayContent content = LoadGameplayContent();
  const AdConfig ads = LoadAdConfig(engine::Engine::Get().assets());
  AddAdController(scene, ads);
  scene.CreateObject("PlayBannerPlacement")
      .AddComponentWith<PlayBannerPlacement>(
          [&](PlayBannerPlacement& p) { p.playPosition = ads.playBannerPosition; });

  engine::GameObject& root = scene.CreateObject("GameController");
  root.tag = std::string(GameManager::ControllerTag);
  GameController& controller = root.AddComponent<GameController>();
  controller.PreviousScene = content.PreviousScene;
  controller.NextScene = content.NextScene;
  controller.PlayableLevels = content.PlayableLevels;
  controller.ReasonBased = content.ReasonBased;
  for (const GameOverContent& state : content.States)
    controller.States.push_back({state.Icon, state.Reason});
  controller.GameWinDelay = content.GameWinDelay;
  controller.GameLooseDelay = content.GameLooseDelay;
  controller.SFX_Elements = BuildSounds(scene, content);

  // One template per kind of creature, shared by every level's groups.
  CreatureTemplates templates;
  const CreatureKinds kinds = LoadCreatureKinds();
  for (size_t k = 0; k < kinds.size(); ++k) templates[k] = CreaturePrefab(kinds[k]);

  std::vector<LevelContent> levels;
  for (int n = 1; n <= content.PlayableLevels; ++n) {
    levels.push_back(LoadLevelContent(n));
    controller.Levels.push_back(BuildLevelWorld(scene, n - 1, levels.back(), templates));
  }

  // The level to be played walks on its own navigation mesh (the others are destroyed at start).
  const int playing = GameManager::Instance().CurrentLevel;
  if (playing >= 1 && playing <= static_cast<int>(controller.Levels.size()))
    if (engine::GameObject* world = controller.Levels[playing - 1].LevelObject.get())
      BuildLevelNavigation(scene.engine(), *world, playing);

  const std::vector<CharacterContent> roster = ReadCharacters();
  controller.Players = BuildCharacters(scene, roster);
  // The survivor plays the hunters' missions: the creatures hunt it and take its blows.
  AddCreatureHubs(scene);
  InstallSurvivorHunting();
  KillCounterTexts kills;
  controller.Game_Elements = BuildGameplayHud(scene, controller, content, &kills);
  AddCaptions(scene, nullptr, kCaptionOrder);
  AddPlayAssists(scene);
  AddKillCounter(scene, controller, kills, levels, roster);
  AddHudLayout(scene);
  // The kit's pause (Escape, or leaving the window) opens the in-game menu; its game modes
  // choose among the creature groups of the level being played.
  std::vector<engine::GameObject*> groups;
  const int current = GameManager::Instance().CurrentLevel;
  if (current >= 1 && current <= static_cast<int>(levels.size()))
    for (int g = 0; g < kCreatureGroupCount; ++g)
      for (auto& o : scene.objects())
        if (o->name() == CreatureGroupName("Levels[" + std::to_string(current - 1) + "]", g))
          groups.push_back(o.get());
  if (groups.size() != kCreatureGroupCount) groups.clear();
  MainMenus& menu = presentation::BuildMainMenus(scene, groups);
  // The in-game menu in the game's own type and colours: the interface skin it copies its
  // styles from, and its text colours.
  engine::GuiSkin& skin = scene.engine().gui().skin;
  skin.font = "DejaVuSans";
  skin.button.background = frontend_ui::colors::kSlate;
  skin.box.background = frontend_ui::colors::kPanel;
  menu.btnTextColor = frontend_ui::colors::kText;
  menu.btnActiveTextColor = frontend_ui::colors::kGold;
  // The menu's options set the hour of the level being played.
  sky::SkyController* sky = nullptr;
  Weather_changer* cycle = nullptr;
  const std::string sky_name = "Levels[" + std::to_string(current - 1) + "].Sky";
  for (auto& o : scene.objects())
    if (o->name() == sky_name) {
      sky = o->GetComponent<sky::SkyController>();
      cycle = o->GetComponent<Weather_changer>();
    }
  BuildSkyOptions(scene, menu, sky, cycle);
}

}  // namespace game
