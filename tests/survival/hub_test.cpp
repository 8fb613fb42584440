// The player hub: its members, their order and first values, and how components find it.
#include <gtest/gtest.h>

#include "kits/survival/hub/local_player_registry.h"
#include "kits/survival/presentation/hud_controller.h"
#include "survival/player_component.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

TEST_F(SurvivalTest, ANewHubHasEveryMemberInOrderWithItsFirstValue) {
  GameObject& player = eng.CreateObject("Player");
  auto& hub = player.AddComponent<PlayerEventHandler>();
  std::vector<std::string> names;
  for (const auto& m : hub.Members()) names.push_back(m.name);
  const std::vector<std::string> expected = {"Health",
                                             "ChangeHealth",
                                             "IsGrounded",
                                             "Velocity",
                                             "Land",
                                             "Death",
                                             "Respawn",
                                             "LastSleepPosition",
                                             "Stamina",
                                             "Thirst",
                                             "Hunger",
                                             "Defense",
                                             "MovementInput",
                                             "LookInput",
                                             "LookDirection",
                                             "ViewLocked",
                                             "MovementSpeedFactor",
                                             "NearLadders",
                                             "RaycastData",
                                             "InteractOnce",
                                             "InteractContinuously",
                                             "IsCloseToAnObject",
                                             "ChangeEquippedItem",
                                             "EquippedItem",
                                             "DestroyEquippedItem",
                                             "StartSleeping",
                                             "Sleep",
                                             "Walk",
                                             "AttackOnce",
                                             "AttackContinuously",
                                             "CanShowObjectPreview",
                                             "PlaceObject",
                                             "ScrollValue",
                                             "SelectedBuildable",
                                             "SelectBuildable",
                                             "RotateObject",
                                             "Run",
                                             "Crouch",
                                             "Jump",
                                             "Aim"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(names.size(), 7u + 33u);

  struct Case {
    const char* member;
    const char* text;
  };
  const Case first[] = {
      {"Health", "100"},
      {"Stamina", "100"},
      {"Thirst", "100"},
      {"Hunger", "100"},
      {"IsGrounded", "true"},
      {"MovementSpeedFactor", "1"},
      {"Defense", "0"},
      {"LastSleepPosition", "0 0 0"},
      {"Velocity", "0 0 0"},
      {"MovementInput", "0 0"},
      {"LookDirection", "0 0 0"},
      {"ViewLocked", "false"},
      {"NearLadders", "0"},
      {"RaycastData", "none"},
      {"EquippedItem", "none"},
      {"SelectedBuildable", "none"},
      {"ScrollValue", "0"},
      {"CanShowObjectPreview", "false"},
      {"IsCloseToAnObject", "false"},
      {"InteractContinuously", "false"},
  };
  for (const Case& c : first) EXPECT_EQ(hub.ReadMember(c.member)->text, c.text) << c.member;
  for (const auto& m : hub.Members()) {
    if (m.kind == survival_kit::MemberKind::ToggleActivity) {
      EXPECT_EQ(m.read().text, "false") << m.name << " starts inactive";
    }
  }
  // The kit's view of the hub is bound to the same members.
  EXPECT_EQ(&hub.members().Stamina, &hub.Stamina);
  EXPECT_EQ(&hub.members().Aim, &hub.Aim);
  EXPECT_EQ(&hub.members().NearLadders, &hub.NearLadders);
}

struct Probe : PlayerComponent {};
struct EntityProbe : EntityComponent {};
struct HudProbe : HudComponent {};

TEST_F(SurvivalTest, ComponentsFindTheHubOnTheirObjectOrUpTheirParents) {
  GameObject& player = eng.CreateObject("Player");
  auto& hub = player.AddComponent<PlayerEventHandler>();
  GameObject& hand = eng.CreateObject("Hand", &player);
  GameObject& finger = eng.CreateObject("Finger", &hand);
  EXPECT_EQ(player.AddComponent<Probe>().Player(), &hub);
  EXPECT_EQ(finger.AddComponent<Probe>().Player(), &hub);
  EXPECT_EQ(finger.AddComponent<EntityProbe>().Entity(), &hub);
  GameObject& stray = eng.CreateObject("Stray");
  EXPECT_EQ(stray.AddComponent<Probe>().Player(), nullptr);

  // A creature's hub is an entity hub, not a player's.
  GameObject& wolf = eng.CreateObject("Wolf");
  auto& wolfHub = wolf.AddComponent<survival_kit::EntityEventHub>();
  EXPECT_EQ(wolf.AddComponent<EntityProbe>().Entity(), &wolfHub);
  EXPECT_EQ(wolf.AddComponent<Probe>().Player(), nullptr);
}

TEST_F(SurvivalTest, TheHudAndTheRegistryFindTheLocalPlayer) {
  GameObject& hudObject = eng.CreateObject("Hud");
  auto& hud = hudObject.AddComponent<survival_kit::HudController>();
  GameObject& gauge = eng.CreateObject("Gauge", &hudObject);
  auto& probe = gauge.AddComponent<HudProbe>();
  EXPECT_EQ(probe.Player(), nullptr) << "no player yet";

  GameObject& first = eng.CreateObject("First");
  auto& hub = first.AddComponent<PlayerEventHandler>();
  GameObject& second = eng.CreateObject("Second");
  second.AddComponent<PlayerEventHandler>();
  EXPECT_EQ(survival_kit::LocalPlayerRegistry::Get(), &hub) << "the first found";
  EXPECT_EQ(probe.Controller(), &hud);
  EXPECT_EQ(probe.Player(), &hub);

  eng.Destroy(first);
  Frame();
  EXPECT_EQ(survival_kit::LocalPlayerRegistry::Get(), second.GetComponent<PlayerEventHandler>())
      << "a destroyed player is forgotten and the next one found";
}

}  // namespace
}  // namespace survival_test
