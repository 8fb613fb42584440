#include "kits/survival/brain/state_table.h"

#include <gtest/gtest.h>

namespace {

using survival::StateTable;

TEST(StateTable, MissingBoolFactsHoldAsFalseAndOthersMustMatchExactly) {
  StateTable world;
  world.Set("Player in sight", true);
  world.Set("Ammo", 3);

  StateTable want;
  want.Set("Player in sight", true);
  want.Set("Is hungry", false);  // not in the world: holds as false
  EXPECT_TRUE(world.Satisfies(want));

  want.Set("Ammo", 3.f);  // a float is not the int 3
  EXPECT_FALSE(world.Satisfies(want));
  EXPECT_EQ(world.Unmet(want), 1);

  StateTable effects;
  effects.Set("Ammo", 3.f);
  world.Apply(effects);
  EXPECT_TRUE(world.Satisfies(want));
  EXPECT_FALSE(world.Holds("Missing", true));
  EXPECT_TRUE(world.GetBool("Ammo", true)) << "a non-bool reads as the fallback";
}

}  // namespace
