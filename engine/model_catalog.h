#pragma once
// The generated models the renderer knows by name (engine/gl/models.cpp makes the meshes), with
// what stands in their way: content names models through this list, so a misspelt model is a
// refused content file rather than a box in the world, and the level knows what to collide
// with without the renderer.
#include <array>
#include <string_view>

#include "engine/math.h"

namespace engine {

// What a model blocks, at scale 1: nothing (grass, bushes), an upright trunk (a capsule of
// `size.x` radius and `size.y` height from the foot), a round solid (a sphere of `size.x`
// radius, its centre `size.y` above the foot), or a box of `size` standing on the foot.
enum class ModelSolid { None, Trunk, Round, Box };

struct ModelInfo {
  std::string_view name;
  ModelSolid solid;
  Vec3 size;
};

// clang-format off
inline constexpr std::array kModels = {
    ModelInfo{"pine",           ModelSolid::Trunk, {0.35f, 4.f, 0}},
    ModelInfo{"pine_tall",      ModelSolid::Trunk, {0.45f, 5.f, 0}},
    ModelInfo{"pine_small",     ModelSolid::Trunk, {0.22f, 3.f, 0}},
    ModelInfo{"broadleaf",      ModelSolid::Trunk, {0.38f, 4.f, 0}},
    ModelInfo{"broadleaf_wide", ModelSolid::Trunk, {0.48f, 5.f, 0}},
    ModelInfo{"birch",          ModelSolid::Trunk, {0.4f, 4.f, 0}},
    ModelInfo{"dead_tree",      ModelSolid::Trunk, {0.35f, 4.f, 0}},
    ModelInfo{"bush",           ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"bush_berry",     ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"grass",          ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"grass_dry",      ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"flowers",        ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"reeds",          ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"rock",           ModelSolid::Round, {0.45f, 0.25f, 0}},
    ModelInfo{"rock_flat",      ModelSolid::Box,   {1.1f, 0.4f, 0.9f}},
    ModelInfo{"boulder",        ModelSolid::Round, {0.48f, 0.3f, 0}},
    ModelInfo{"log",            ModelSolid::Box,   {3.f, 0.5f, 0.5f}},
    ModelInfo{"stump",          ModelSolid::Trunk, {0.3f, 0.45f, 0}},
    ModelInfo{"pistol",         ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"pistol_mag",     ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"rifle",          ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"rifle_mag",      ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"hands_pistol",   ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"hands_rifle",    ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"torso",          ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"torso_lean",     ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"torso_heavy",    ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"mask",           ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"club",           ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"tool_axe",       ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"tool_pickaxe",   ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"tool_spear",     ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"tool_torch",     ModelSolid::None,  {0, 0, 0}},
    ModelInfo{"tool_bow",       ModelSolid::None,  {0, 0, 0}},
};
// clang-format on

constexpr const ModelInfo* FindModelInfo(std::string_view name) {
  for (const ModelInfo& m : kModels)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace engine
