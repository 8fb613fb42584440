#include "engine/gl/materials.h"

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

TEST(MaterialsTest, NamesAreCaseInsensitiveAndUnknownNamesFallBack) {
  const Look* water = FindLook("Water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water, FindLook("water"));
  EXPECT_LT(water->color.a, 1.f) << "water is drawn see-through";
  EXPECT_EQ(FindLook(""), nullptr);
  EXPECT_EQ(FindLook("no such look"), nullptr);
}

}  // namespace
}  // namespace engine::gl
