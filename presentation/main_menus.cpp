#include "presentation/main_menus.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "kits/fps/camera_control.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_pivot.h"
#include "platform/settings_keys.h"

namespace {
constexpr engine::Color kGrey = engine::Color::Grey();
constexpr engine::Color kWhite = engine::Color::White();
}  // namespace

int MainMenus::RoundToNearestEven(float value) {
  const double lower = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - lower;
  if (fraction > 0.5) return static_cast<int>(lower + 1);
  if (fraction < 0.5) return static_cast<int>(lower);
  return static_cast<int>(std::fmod(lower, 2.0) == 0 ? lower : lower + 1);
}

void MainMenus::FindPlayer() {
  // The player is the one the main camera's rig names; a player set by the scene is the
  // fallback when there is no such camera.
  if (engine::Camera* cam = engine::Camera::Main())
    if (auto* rig = cam->gameObject().GetComponent<fps::CameraControl>())
      if (rig->playerObj)
        if (auto* player = rig->playerObj->GetComponent<fps::FirstPersonPlayer>())
          FirstPersonPlayerComponent = player;
}

void MainMenus::OnEnable() {
  // Characters can be switched after the set-up: the menu drives the one in control now.
  if (set_up_) FindPlayer();
}

void MainMenus::OnStart() {
  FindPlayer();
  // Every character's pause shows this menu, also those not yet switched on.
  for (const auto& object : scene().objects())
    for (auto* player : object->GetComponents<fps::FirstPersonPlayer>())
      if (!player->pauseMenu) player->pauseMenu = this;

  aSource = &gameObject().AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
    a.spatialBlend = 0;
    a.bus = platform::AudioBus::Interface;
    a.volume = 1;
    a.playOnEnable = false;
  });

  hungerThirstActive = FirstPersonPlayerComponent && FirstPersonPlayerComponent->usePlayerThirst;

  const bool groups_usable = NpcGroups.size() >= 3 && NpcGroups[0] && NpcGroups[1] && NpcGroups[2];
  if (groups_usable) {
    for (auto& group : NpcGroups)
      if (group) group->SetActive(false);
    // Read unchecked: a value of no group is reported before it falls back.
    int game_type = platform::settings::kGameType.Stored(engine().settings()).value_or(StoryMode);
    if (!platform::settings::kGameType.InRange(game_type) ||
        game_type >= static_cast<int>(NpcGroups.size()) || !NpcGroups[game_type]) {
      engine::log::Warning("MainMenus: stored \"Game Type\" " + std::to_string(game_type) +
                           " has no group; showing \"Story Mode\"");
      game_type = StoryMode;
    }
    NpcGroups[game_type]->SetActive(true);
  } else {
    npcGoupsNull = true;
  }

  set_up_ = true;
  SetEnabled(false);
}

void MainMenus::OnUpdate() {
  // A full-screen ad has taken the screen (and the input): the menu gives way as a resume.
  if (engine().input().blocked()) resumePress = true;
  if (!resumePress) return;
  confirmExit = false;
  fps::FirstPersonPlayer* player = FirstPersonPlayerComponent.get();
  engine().SetTimeScale(player ? player->resumeTimeScale : 1.f);
  resumePress = false;
  if (player) {
    player->paused = false;
    player->menuDisplayed = false;
  }
  SetEnabled(false);
}

void MainMenus::PlayButtonFx(const std::string& clip, float vol) {
  if (!aSource) return;
  aSource->volume = vol;
  aSource->clip = clip;
  aSource->Play();  // from the start, cutting off what still plays
}

void MainMenus::SetTextColors(engine::GuiStyle& style, engine::Color normal, engine::Color hover,
                              engine::Color pressed) {
  style.normal.textColor = normal;
  style.hover.textColor = hover;
  style.active.textColor = pressed;
}

void MainMenus::SetTextColor(engine::GuiStyle& style, engine::Color color) {
  SetTextColors(style, color, color, color);
}

fps::WeaponInventory* MainMenus::Inventory() const {
  return FirstPersonPlayerComponent
             ? FirstPersonPlayerComponent->gameObject().GetComponent<fps::WeaponInventory>()
             : nullptr;
}

fps::WeaponPivot* MainMenus::Pivot() const {
  return FirstPersonPlayerComponent
             ? FirstPersonPlayerComponent->gameObject().GetComponentInChildren<fps::WeaponPivot>(
                   true)
             : nullptr;
}

void MainMenus::MakeStyles() {
  engine::GuiSkin& skin = engine().gui().skin;
  toggleButtonStyle1 = skin.button;
  toggleButtonStyle2 = skin.button;
  toggleButtonStyle3 = skin.button;
  titleStyle = skin.box;
  mainButtonSyle = skin.button;
  mapButtonStyle = skin.button;

  if (npcGoupsNull)
    SetTextColor(mapButtonStyle, kGrey);
  else
    SetTextColors(mapButtonStyle, btnTextColor, kWhite, btnTextColor);

  skin.font = font;

  const auto* player = FirstPersonPlayerComponent.get();
  const auto* pivot = Pivot();
  SetTextColor(toggleButtonStyle1, player && player->invulnerable ? btnActiveTextColor : kGrey);
  SetTextColor(toggleButtonStyle3, pivot && pivot->freeAimZooming ? btnActiveTextColor : kGrey);
  SetTextColor(toggleButtonStyle2, hungerThirstActive ? btnActiveTextColor : kGrey);
  initSyles = true;
}

void MainMenus::LayOut() {
  const engine::Screen& screen = engine().screen();
  const float sw = static_cast<float>(screen.width);
  const float sh = static_cast<float>(screen.height);
  int button_font = fontSize;
  int title_font = titleFontSize;
  if (scaleWithScreenSize) {
    buttonHeightAmt = buttonHeightScaled * sh;
    buttonWidthAmt = buttonWidthScaled * sw;
    button_font = RoundToNearestEven(fontSizeScaled * sw);
    title_font = RoundToNearestEven(titleFontSizeScaled * sw);
  } else {
    buttonHeightAmt = buttonHeight;
    buttonWidthAmt = buttonWidth;
  }
  for (engine::GuiStyle* style : {&toggleButtonStyle1, &toggleButtonStyle2, &toggleButtonStyle3,
                                  &mainButtonSyle, &mapButtonStyle})
    style->fontSize = button_font;
  titleStyle.fontSize = title_font;
  titleStyle.normal.textColor = kWhite;

  buttonH = menuPosH * sw - buttonWidthAmt - 0.5f * buttonSpacing;
  buttonV = menuPosV * sh;
}

void MainMenus::OnInterface() {
  engine::Gui& gui = engine().gui();
  gui.color = GuiTint;
  if (!initSyles) MakeStyles();
  SetTextColors(mainButtonSyle, btnTextColor, kWhite, btnTextColor);
  LayOut();
  HandleButtons();
}

void MainMenus::HandleButtons() {
  engine::Gui& gui = engine().gui();
  const float w = buttonWidthAmt;
  const float h = buttonHeightAmt;
  const float s = buttonSpacing;
  const float panel_x = buttonH - s;
  const float panel_y = buttonV - h - s;
  gui.Box({panel_x, panel_y, 2 * w + 3 * s, 6 * (h + s)}, "");
  gui.Box({panel_x, panel_y, 2 * w + 3 * s, h}, menuTitle, titleStyle);

  if (confirmExit) {
    ExitQuestion(panel_x, buttonV, 2 * w + 3 * s, h);
    return;
  }

  const float left = buttonH;
  const float right = buttonH + w + s;
  auto row = [&](int k) { return buttonV + static_cast<float>(k) * (h + s); };
  auto button = [&](float x, int k, const char* text, const engine::GuiStyle& style) {
    return gui.Button({x, row(k), w, h}, text, style);
  };
  fps::FirstPersonPlayer* player = FirstPersonPlayerComponent.get();

  if (button(left, 0, "Resume Game", mainButtonSyle)) {
    resumePress = true;
    ClickSound();
  }
  if (button(left, 1, "Restart Map", mainButtonSyle)) {
    if (player) player->RestartMap();
    ClickSound();
    SetEnabled(false);
  }
  if (button(left, 2, "Story Mode", mapButtonStyle)) GameModeChange(StoryMode);
  if (button(left, 3, "Faction War", mapButtonStyle)) GameModeChange(FactionWar);
  if (button(left, 4, "Wave Survival", mapButtonStyle)) GameModeChange(WaveSurvival);

  if (button(right, 0, "Give All Weapons", mainButtonSyle)) {
    if (fps::WeaponInventory* inventory = Inventory()) inventory->GiveAllWeaponsAndAmmo();
    PlayButtonFx(giveAllClickFx, giveAllFxVol);
  }
  if (button(right, 1, "Invulnerable", toggleButtonStyle1)) InvulnerabilityToggle();
  if (button(right, 2, "Hunger and Thirst", toggleButtonStyle2)) HungerThirstToggle();
  if (button(right, 3, "Free Aim Zooming", toggleButtonStyle3)) FreeAimToggle();
  if (button(right, 4, "Exit Game", mainButtonSyle)) {
    // A stray tap must not end the game: it asks first.
    confirmExit = true;
    ClickSound();
  }
}

void MainMenus::ExitQuestion(float x, float y, float w, float h) {
  engine::Gui& gui = engine().gui();
  gui.Box({x, y, w, h}, "Quit the game?", titleStyle);
  const float s = buttonSpacing;
  const float half = (w - 3 * s) / 2;
  const engine::Rect quit{x + s, y + h + s, half, h};
  const engine::Rect stay{x + 2 * s + half, y + h + s, half, h};
  if (gui.Button(quit, "Quit", mainButtonSyle)) {
    confirmExit = false;
    platform::settings::kGameType.Set(engine().settings(), StoryMode);
    ClickSound();
    engine().Quit();
  }
  if (gui.Button(stay, "Stay", mainButtonSyle)) {
    confirmExit = false;
    ClickSound();
  }
}

void MainMenus::GameModeChange(int game_type) {
  if (npcGoupsNull) {
    Beep();
    return;
  }
  platform::settings::kGameType.Set(engine().settings(), game_type);
  if (FirstPersonPlayerComponent) FirstPersonPlayerComponent->RestartMap();
  ClickSound();
  SetEnabled(false);
}

void MainMenus::InvulnerabilityToggle() {
  fps::FirstPersonPlayer* player = FirstPersonPlayerComponent.get();
  if (!player) {
    Beep();
    return;
  }
  if (player->invulnerable) {
    Beep();
    player->invulnerable = false;
    SetTextColor(toggleButtonStyle1, kGrey);
  } else {
    player->invulnerable = true;
    PlayButtonFx(invulClickFx, invulFxVol);
    SetTextColor(toggleButtonStyle1, btnActiveTextColor);
  }
}

void MainMenus::HungerThirstToggle() {
  fps::FirstPersonPlayer* player = FirstPersonPlayerComponent.get();
  if (!player) {
    Beep();
    return;
  }
  if (hungerThirstActive) {
    hungerThirstActive = false;
    player->usePlayerHunger = false;
    player->usePlayerThirst = false;
    Beep();
    SetTextColor(toggleButtonStyle2, kGrey);
  } else {
    ClickSound();
    player->usePlayerHunger = true;
    player->usePlayerThirst = true;
    player->ChangeHunger(-player->maxHungerPoints);
    player->ChangeThirst(-player->maxThirstPoints);
    hungerThirstActive = true;
    SetTextColor(toggleButtonStyle2, btnActiveTextColor);
  }
}

void MainMenus::FreeAimToggle() {
  fps::WeaponPivot* pivot = Pivot();
  if (!pivot) {
    Beep();
    return;
  }
  pivot->ToggleFreeAimZooming();
  if (pivot->freeAimZooming) {
    ClickSound();
    SetTextColor(toggleButtonStyle3, btnActiveTextColor);
  } else {
    Beep();
    SetTextColor(toggleButtonStyle3, kGrey);
  }
}
