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

// Lower-case names.
constexpr std::array kLooks = {
    NamedLook{"skin", {{0.86f, 0.66f, 0.52f, 1}, Pattern::Plain, {}}},
    NamedLook{"soldier", {{0.33f, 0.4f, 0.25f, 1}, Pattern::Spots, {0.2f, 0.24f, 0.15f}}},
    NamedLook{"camo", {{0.36f, 0.42f, 0.26f, 1}, Pattern::Spots, {0.22f, 0.2f, 0.14f}}},
    NamedLook{"survivor", {{0.25f, 0.35f, 0.6f, 1}, Pattern::Bands, {0.78f, 0.7f, 0.55f}}},
    NamedLook{"hunter", {{0.55f, 0.33f, 0.18f, 1}, Pattern::Bands, {0.3f, 0.2f, 0.12f}}},
    NamedLook{"cannibal", {{0.62f, 0.3f, 0.22f, 1}, Pattern::Bands, {0.25f, 0.08f, 0.06f}}},
    NamedLook{"creature", {{0.5f, 0.22f, 0.18f, 1}, Pattern::Bands, {0.2f, 0.08f, 0.06f}}},
    NamedLook{"zombie", {{0.42f, 0.52f, 0.36f, 1}, Pattern::Spots, {0.3f, 0.16f, 0.14f}}},
    NamedLook{"wood", {{0.5f, 0.34f, 0.2f, 1}, Pattern::Bands, {0.4f, 0.26f, 0.15f}}},
    NamedLook{"bark", {{0.36f, 0.26f, 0.17f, 1}, Pattern::Bands, {0.28f, 0.2f, 0.13f}}},
    NamedLook{"leaves", {{0.2f, 0.45f, 0.18f, 1}, Pattern::Spots, {0.15f, 0.36f, 0.13f}}},
    NamedLook{"grass", {{0.33f, 0.52f, 0.24f, 1}, Pattern::Plain, {}}},
    NamedLook{"dirt", {{0.45f, 0.36f, 0.25f, 1}, Pattern::Plain, {}}},
    NamedLook{"sand", {{0.8f, 0.72f, 0.52f, 1}, Pattern::Plain, {}}},
    NamedLook{"rock", {{0.47f, 0.46f, 0.44f, 1}, Pattern::Plain, {}}},
    NamedLook{"stone", {{0.55f, 0.55f, 0.53f, 1}, Pattern::Checks, {0.45f, 0.45f, 0.43f}}},
    NamedLook{"concrete", {{0.62f, 0.62f, 0.6f, 1}, Pattern::Checks, {0.55f, 0.55f, 0.53f}}},
    NamedLook{"metal", {{0.55f, 0.58f, 0.62f, 1}, Pattern::Plain, {}}},
    NamedLook{"water", {{0.16f, 0.36f, 0.5f, 0.72f}, Pattern::Plain, {}}},
    NamedLook{"finish", {{0.2f, 1.f, 0.45f, 0.8f}, Pattern::Bands, {0.9f, 1.f, 0.9f}}},
    NamedLook{"item", {{1.f, 0.8f, 0.2f, 1}, Pattern::Bands, {1.f, 0.95f, 0.7f}}},
    NamedLook{"crate", {{0.6f, 0.45f, 0.25f, 1}, Pattern::Checks, {0.45f, 0.32f, 0.17f}}},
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

}  // namespace engine::gl
