#pragma once
// A level's ground from its content: the height field (hills, the rim that rises beyond the play
// area, river beds, level ground under what the level builds) with the surfaces it shows, and
// the seeded scatter of grass, bushes, trees, rocks and logs over it. Plain maths on the
// content: the same level always gives the same ground and the same forest.
#include <memory>
#include <vector>

#include "engine/render.h"
#include "engine/terrain.h"
#include "game/gameplay/level_content.h"

namespace game {

// Ground a level's piece needs: level (`flat`) and kept free of scatter, within `radius` of
// `at` (x, z); `trail` marks points along the trails.
struct Footprint {
  engine::Vec2 at{0, 0};
  float radius = 1;
  bool flat = true;
  bool bare = false;   // dirt under it (a hut's floor, a fire's ring)
  bool burnt = false;  // ash round it (a fire)
};

struct Segment {
  engine::Vec2 a{0, 0}, b{0, 0};
};

// What the level's pieces, spawns, finish points, climbs and creatures ask of the ground, and
// the trails from the spawn through the finish points of the objectives in order (on a hunt,
// to where the creatures are).
std::vector<Footprint> LevelFootprints(const LevelContent& content);
std::vector<Segment> LevelTrails(const LevelContent& content);

// The height field (nullptr when the level has no Terrain).
std::shared_ptr<engine::HeightField> BuildTerrainField(const LevelContent& content);

// The water surface height of a river of the terrain.
float RiverWaterLevel(const RiverContent& river);

// Metres from (x, z) to the nearest point of the polyline.
float DistanceToPolyline(const std::vector<engine::Vec2>& points, engine::Vec2 p);

// The instances of each scatter rule, in the rule's order, on `field`.
std::vector<std::vector<engine::Instance>> PlaceScatter(const LevelContent& content,
                                                        const engine::HeightField& field);

}  // namespace game
