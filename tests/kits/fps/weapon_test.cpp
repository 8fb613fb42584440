#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui.h"
#include "kits/fps/first_person_look.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/npc_hostile.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_unit.h"
#include "tests/kits/fps/fps_fixture.h"

namespace fps_test {
namespace {

using fps::WeaponInventory;
using fps::WeaponUnit;

class WeaponTest : public FpsTest {
 protected:
  WeaponTest() : player(Player()), inventory(*player.GetComponent<WeaponInventory>()) { Frame(); }
  WeaponUnit& Pistol() { return *inventory.weapons[0]; }
  WeaponUnit& Rifle() { return *inventory.weapons[1]; }
  // A creature standing still `distance` ahead of the camera.
  fps::NpcDamage& Target(float distance) {
    fps::NpcSpec still;
    still.detectRange = 0;
    return *Npc({0, 0, distance}, still).GetComponent<fps::NpcDamage>();
  }
  void HoldTrigger(bool down) { eng.input().QueueKey("MouseLeft", down); }
  // The widest angle off the view of forty pistol shots at this spread scale.
  float WidestShot(float scale) {
    Pistol().spreadScale = scale;
    Pistol().recoilDegrees = 0;
    engine::GameObject* eye = fps::PlayerCamera(player);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
      Pistol().FillAmmo();
      RunFor(Pistol().fireRate + 0.02f);
      EXPECT_TRUE(Pistol().Fire()) << "shot " << i;
      for (const engine::Vec3& aim : Pistol().lastAimPoints()) {
        const engine::Vec3 dir = glm::normalize(aim - eye->transform().position());
        const float cosine = std::clamp(glm::dot(dir, eye->transform().forward()), -1.f, 1.f);
        widest = std::max(widest, glm::degrees(std::acos(cosine)));
      }
    }
    return widest;
  }

  GameObject& player;
  WeaponInventory& inventory;
};

TEST_F(WeaponTest, AutomaticWeaponFiresAtItsRateWhileTheTriggerIsHeld) {
  ASSERT_TRUE(inventory.SelectWeapon(1));
  HoldTrigger(true);
  RunFor(1.f);
  HoldTrigger(false);
  Frame();
  // One shot when the trigger goes down, then one every 0.1 s.
  EXPECT_NEAR(Rifle().shotsFired(), 10, 1);
  EXPECT_EQ(Rifle().bulletsLeft, Rifle().bulletsPerMag - Rifle().shotsFired());
}

TEST_F(WeaponTest, SemiAutomaticWeaponFiresOncePerPressAndNotFasterThanItsRate) {
  HoldTrigger(true);
  RunFor(1.f);
  EXPECT_EQ(Pistol().shotsFired(), 1);
  HoldTrigger(false);
  Frame();
  // A second press at once is refused by the fire rate; a later one fires.
  HoldTrigger(true);
  Frame();
  HoldTrigger(false);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 2);
  HoldTrigger(true);
  Frame();
  HoldTrigger(false);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 2);
  RunFor(0.3f);
  HoldTrigger(true);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 3);
}

TEST_F(WeaponTest, TheCarriersSteadinessScalesTheSpreadAndKicksTheViewAShot) {
  auto* look = player.GetComponent<fps::FirstPersonLook>();
  const float pitch = look->pitch();
  Pistol().recoilDegrees = 1.5f;
  HoldTrigger(true);
  Frame();
  HoldTrigger(false);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 1);
  EXPECT_NEAR(look->pitch(), pitch - 1.5f, 1e-3f) << "the kick turns the view up";

  // Spread: the widest of many shots, steady hands against shaky ones.
  const float steady = WidestShot(0.5f), shaky = WidestShot(2.f);
  EXPECT_LE(steady, Pistol().shotSpread * 0.5f + 1e-3f);
  EXPECT_GT(shaky, Pistol().shotSpread * 1.01f);
}

TEST_F(WeaponTest, EmptyMagazineReloadsFromTheReserve) {
  WeaponUnit& w = Pistol();
  w.bulletsLeft = 1;
  w.ammo = 5;
  ASSERT_TRUE(w.Fire());
  RunFor(0.4f);
  EXPECT_FALSE(w.Fire());  // empty: starts the reload instead
  EXPECT_TRUE(w.reloading());
  EXPECT_FALSE(w.Reload());  // already under way
  RunFor(w.reloadTime + 0.05f);
  EXPECT_FALSE(w.reloading());
  EXPECT_EQ(w.bulletsLeft, 5);
  EXPECT_EQ(w.ammo, 0);
  // Nothing left to load: the reload key does nothing and an empty gun only clicks.
  w.bulletsLeft = 0;
  EXPECT_FALSE(w.Reload());
  EXPECT_FALSE(w.Fire());
  EXPECT_FALSE(w.reloading());
}

TEST_F(WeaponTest, ReloadKeyTopsUpAndSwitchingAwayAbandonsTheReload) {
  WeaponUnit& w = Pistol();
  w.bulletsLeft = 4;
  eng.input().QueueKeyTap("R");
  Frame();
  EXPECT_TRUE(w.reloading());
  eng.input().QueueKeyTap("Q");
  Frame();
  EXPECT_EQ(inventory.currentWeapon, 1);
  EXPECT_FALSE(w.reloading());
  RunFor(2.f);
  EXPECT_EQ(w.bulletsLeft, 4);  // nothing was loaded
  EXPECT_EQ(w.ammo, 48);
}

TEST_F(WeaponTest, ShotWithinRangeHitsAndDamagesTheCreature) {
  fps::NpcDamage& npc = Target(10);
  Frame();
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Range"));
  EXPECT_EQ(log.Count("out of Range"), 0);
  EXPECT_FLOAT_EQ(npc.hitPoints, 100 - Pistol().damage);
  ASSERT_EQ(Pistol().lastAimPoints().size(), 1u);
  EXPECT_NEAR(Pistol().lastAimPoints()[0].z, 10 - 0.45f, 0.1f);  // the capsule's front
}

TEST_F(WeaponTest, ShotBeyondRangeMissesAimsTwentyUnitsAlongAndCallsTheHook) {
  int out_of_range = 0;
  fps::hooks().onShotOutOfRange = [&] { ++out_of_range; };
  fps::NpcDamage& npc = Target(Pistol().range + 5);
  Frame();
  Pistol().shotSpread = 0;
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_EQ(log.Count("out of Range"), 1);
  EXPECT_EQ(log.Count("Range"), 0);
  EXPECT_EQ(out_of_range, 1);
  EXPECT_FLOAT_EQ(npc.hitPoints, 100);
  const Vec3 eye = fps::PlayerCamera(player)->transform().position();
  ASSERT_EQ(Pistol().lastAimPoints().size(), 1u);
  EXPECT_NEAR(glm::length(Pistol().lastAimPoints()[0] - eye), 20.f, 1e-3f);
  EXPECT_NEAR(Pistol().lastAimPoints()[0].z, eye.z + 20.f, 1e-3f);
}

TEST_F(WeaponTest, EveryMissingProjectileOfAShotRepeatsTheMessage) {
  int out_of_range = 0;
  fps::hooks().onShotOutOfRange = [&] { ++out_of_range; };
  Pistol().projectileCount = 3;
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_EQ(out_of_range, 3);
  EXPECT_EQ(log.Count("out of Range"), 3);
  EXPECT_EQ(Pistol().bulletsLeft, Pistol().bulletsPerMag - 1);  // still one round
}

TEST_F(WeaponTest, OwnCapsuleAndTriggersDoNotStopTheShot) {
  GameObject& trigger = eng.CreateObject("Zone");
  trigger.transform().SetLocalPosition({0, 1.6f, 4});
  trigger.AddComponentWith<engine::Collider>([](engine::Collider& c) {
    c.isTrigger = true;
    c.size = {4, 4, 1};
  });
  fps::NpcDamage& npc = Target(8);
  Frame();
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_LT(npc.hitPoints, 100);
}

TEST_F(WeaponTest, AShotPassesEveryCharacterOfTheShootersOwnLayer) {
  // Another player in the line of fire, on the kit's player layer; then both on a layer of
  // the game's own (a team): the shot goes through to the creature behind either way.
  GameObject& friendly = Player({0, 0, 5});
  fps::NpcDamage& npc = Target(10);
  Frame();
  Pistol().shotSpread = 0;
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_FLOAT_EQ(npc.hitPoints, 100 - Pistol().damage);

  constexpr int kTeamLayer = 12;
  player.layer = kTeamLayer;
  friendly.layer = kTeamLayer;
  RunFor(Pistol().fireRate);
  ASSERT_TRUE(Pistol().Fire());
  EXPECT_FLOAT_EQ(npc.hitPoints, 100 - 2 * Pistol().damage);
  EXPECT_NEAR(Pistol().lastAimPoints()[0].z, 10 - 0.45f, 0.1f);
}

TEST_F(WeaponTest, SwitchingSkipsWeaponsThatAreNotOwnedUntilAllAreGiven) {
  Rifle().haveWeapon = false;
  Rifle().bulletsLeft = 0;
  Rifle().ammo = 0;
  EXPECT_FALSE(inventory.NextWeapon());
  EXPECT_FALSE(inventory.SelectWeapon(1));
  EXPECT_EQ(inventory.currentWeapon, 0);
  EXPECT_FALSE(Rifle().gameObject().activeSelf());

  Pistol().bulletsLeft = 2;
  Pistol().ammo = 0;
  inventory.GiveAllWeaponsAndAmmo();
  EXPECT_TRUE(Rifle().haveWeapon);
  EXPECT_EQ(Rifle().bulletsLeft, Rifle().bulletsPerMag);
  EXPECT_EQ(Rifle().ammo, Rifle().maxAmmo);
  EXPECT_EQ(Pistol().bulletsLeft, Pistol().bulletsPerMag);
  EXPECT_EQ(Pistol().ammo, Pistol().maxAmmo);
  EXPECT_TRUE(inventory.NextWeapon());
  EXPECT_EQ(inventory.currentWeapon, 1);
  EXPECT_TRUE(Rifle().gameObject().activeSelf());
  EXPECT_FALSE(Pistol().gameObject().activeSelf());
}

TEST_F(WeaponTest, PressesThatTheInterfaceTakesFireNothing) {
  // A HUD button in the top left corner, where the pause button sits.
  int clicks = 0;
  auto& button = eng.CreateObject("PauseButton").AddComponentWith<engine::UiButton>([&](auto& b) {
    b.rect = {0.02f, 0.02f, 0.08f, 0.08f};
    b.onClick = [&] { ++clicks; };
  });
  Frame();
  const engine::Rect r = button.ScreenRect();
  const engine::Vec2 on_button{r.x + r.w / 2, r.y + r.h / 2};
  const engine::Vec2 on_view{960, 600};

  eng.input().QueueTap(on_button);
  Frame(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Pistol().shotsFired(), 0);
  // A tap on the view shoots; so does the fire control (a key) while the pointer rests on the
  // button.
  eng.input().QueueTap(on_view);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 1);
  eng.input().QueuePointer(on_button);
  RunFor(0.4f);
  HoldTrigger(true);
  Frame();
  HoldTrigger(false);
  Frame();
  EXPECT_EQ(Pistol().shotsFired(), 2);

  // An automatic weapon held from the button stays silent when dragged off it.
  ASSERT_TRUE(inventory.SelectWeapon(1));
  eng.input().QueuePointerButton(0, true, on_button);
  Frame();
  eng.input().QueuePointer(on_view);
  RunFor(0.5f);
  eng.input().QueuePointerButton(0, false, on_view);
  Frame();
  EXPECT_EQ(Rifle().shotsFired(), 0);
}

TEST_F(WeaponTest, FrozenGameTimeFiresNothing) {
  ASSERT_TRUE(inventory.SelectWeapon(1));
  eng.SetTimeScale(0);
  HoldTrigger(true);
  Frame(30);
  EXPECT_EQ(Rifle().shotsFired(), 0);
  eng.SetTimeScale(1);
  Frame();
  EXPECT_EQ(Rifle().shotsFired(), 1);
}

TEST_F(WeaponTest, PistolAndRifleDiffer) {
  EXPECT_NE(Pistol().damage, Rifle().damage);
  EXPECT_NE(Pistol().fireRate, Rifle().fireRate);
  EXPECT_LT(Pistol().range, Rifle().range);
  EXPECT_LT(Pistol().bulletsPerMag, Rifle().bulletsPerMag);
  EXPECT_TRUE(Pistol().semiAuto);
  EXPECT_FALSE(Rifle().semiAuto);
}

}  // namespace
}  // namespace fps_test
