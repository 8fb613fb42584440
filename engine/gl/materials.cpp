#include "engine/gl/materials.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine::gl {

namespace {

struct NamedLook {
  std::string_view name;
  Look look;
};

using S = Surface;

// Lower-case names. Creatures' bodies and the characters name these too: keep the names.
constexpr std::array kLooks = {
    NamedLook{"skin", {{0.86f, 0.66f, 0.52f, 1}, S::Skin, 2.f, 0.15f}},
    NamedLook{"soldier", {{0.33f, 0.4f, 0.25f, 1}, S::Camo, 1.5f, 0.f}},
    NamedLook{"camo", {{0.36f, 0.42f, 0.26f, 1}, S::Camo, 3.f, 0.05f}},
    NamedLook{"survivor", {{0.25f, 0.35f, 0.6f, 1}, S::Cloth, 3.f, 0.f}},
    NamedLook{"hunter", {{0.55f, 0.33f, 0.18f, 1}, S::Cloth, 3.f, 0.05f}},
    NamedLook{"cannibal", {{0.62f, 0.3f, 0.22f, 1}, S::Skin, 2.f, 0.1f}},
    NamedLook{"creature", {{0.5f, 0.22f, 0.18f, 1}, S::Fur, 3.f, 0.f}},
    NamedLook{"zombie", {{0.42f, 0.52f, 0.36f, 1}, S::Skin, 2.f, 0.1f}},
    NamedLook{"fur", {{0.45f, 0.33f, 0.22f, 1}, S::Fur, 3.f, 0.f}},
    NamedLook{"cloth", {{0.5f, 0.45f, 0.36f, 1}, S::Cloth, 3.f, 0.f}},
    NamedLook{"leather", {{0.42f, 0.27f, 0.16f, 1}, S::Skin, 3.f, 0.25f}},
    NamedLook{"bone", {{0.86f, 0.82f, 0.7f, 1}, S::Plain, 2.f, 0.2f}},
    NamedLook{"wood", {{0.5f, 0.34f, 0.2f, 1}, S::Wood, 0.6f, 0.05f}},
    NamedLook{"planks", {{0.56f, 0.4f, 0.24f, 1}, S::Wood, 0.5f, 0.05f}},
    NamedLook{"bark", {{0.36f, 0.26f, 0.17f, 1}, S::Bark, 1.f, 0.f}},
    NamedLook{"charred", {{0.16f, 0.13f, 0.11f, 1}, S::Bark, 1.f, 0.f}},
    NamedLook{"leaves", {{0.2f, 0.45f, 0.18f, 1}, S::Leaves, 1.f, 0.1f}},
    NamedLook{"thatch", {{0.62f, 0.5f, 0.28f, 1}, S::Thatch, 0.7f, 0.f}},
    NamedLook{"grass", {{0.33f, 0.52f, 0.24f, 1}, S::Grass, 0.5f, 0.f}},
    NamedLook{"dirt", {{0.45f, 0.36f, 0.25f, 1}, S::Dirt, 0.5f, 0.f}},
    NamedLook{"sand", {{0.8f, 0.72f, 0.52f, 1}, S::Sand, 0.5f, 0.f}},
    NamedLook{"ash", {{0.3f, 0.29f, 0.28f, 1}, S::Ash, 0.5f, 0.f}},
    NamedLook{"rock", {{0.47f, 0.46f, 0.44f, 1}, S::Rock, 0.5f, 0.1f}},
    NamedLook{"stone", {{0.55f, 0.55f, 0.53f, 1}, S::Stone, 0.6f, 0.1f}},
    NamedLook{"concrete", {{0.62f, 0.62f, 0.6f, 1}, S::Stone, 0.4f, 0.05f}},
    NamedLook{"metal", {{0.55f, 0.58f, 0.62f, 1}, S::Metal, 4.f, 0.8f}},
    NamedLook{"gunmetal", {{0.2f, 0.21f, 0.23f, 1}, S::Metal, 6.f, 0.9f}},
    NamedLook{"polymer", {{0.13f, 0.13f, 0.14f, 1}, S::Plain, 6.f, 0.3f}},
    NamedLook{"rope", {{0.62f, 0.52f, 0.34f, 1}, S::Thatch, 4.f, 0.f}},
    NamedLook{"water", {{0.16f, 0.36f, 0.5f, 0.72f}, S::Plain, 1.f, 1.f}},
    NamedLook{"finish", {{0.2f, 1.f, 0.45f, 0.8f}, S::Plain, 1.f, 0.f}},
    NamedLook{"item", {{1.f, 0.8f, 0.2f, 1}, S::Metal, 3.f, 0.6f}},
    NamedLook{"crate", {{0.6f, 0.45f, 0.25f, 1}, S::Wood, 1.2f, 0.05f}},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

const Look* FindLook(std::string_view material) {
  if (material.empty()) return nullptr;
  const std::string name = Lower(material);
  for (const NamedLook& entry : kLooks)
    if (entry.name == name) return &entry.look;
  return nullptr;
}

std::vector<std::string_view> LookNames() {
  std::vector<std::string_view> names;
  for (const NamedLook& entry : kLooks) names.push_back(entry.name);
  return names;
}

}  // namespace engine::gl
