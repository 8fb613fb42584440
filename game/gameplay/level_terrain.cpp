/*
 * Builds the ground of a level as a grid of heights with surface weights, and scatters models over
 * it. LevelFootprints and LevelTrails first reduce the content to circles and line segments; the
 * ground is levelled and painted from these, and the scatter keeps clear of them, so both agree on
 * where things stand. BuildTerrainField looks for a finished field under a text key and otherwise
 * runs BuildField, which shapes the hills and rivers, then flattens, then paints, in that order.
 * PlaceScatter needs the finished field for heights and slopes. Randomness comes from the
 * terrain's seed, so equal content gives equal results; the one lasting state is the cache of
 * fields, guarded by a mutex.
 */
#include "game/gameplay/level_terrain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/model_catalog.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265358979f;

// Unsigned arithmetic wraps by definition, so negative grid coordinates are fine here.
uint32_t Hash(int x, int z, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(z) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Keeps 24 bits, which a float holds exactly, and maps them to 0 .. 1 with both ends possible.
float Lattice(int x, int z, uint32_t seed) {
  return static_cast<float>(Hash(x, z, seed) & 0xffffffu) / static_cast<float>(0xffffff);
}

// Blends the random values at the four grid corners round the point. Uses floor and not a plain
// cast, so -0.5 falls in cell -1 at 0.5 and the pattern runs on across zero.
float Value(float x, float z, uint32_t seed) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  float tx = x - fx, tz = z - fz;
  // Eases the blend so that the slope is zero at the corners; a straight blend would leave creases
  // along the grid lines. 0.25 becomes 0.156.
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed);
  const float c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// 0 .. 1, features `scale` metres across.
float Fbm(float x, float z, float scale, int octaves, uint32_t seed) {
  // A scale of zero is raised to a tiny one to avoid dividing by it.
  float sum = 0, amplitude = 1, total = 0, f = 1.f / std::max(scale, 1e-3f);
  for (int o = 0; o < octaves; ++o) {
    // Each octave has half the strength and twice the detail of the one before, and its own seed
    // so the layers do not line up at the origin.
    sum += amplitude * Value(x * f, z * f, seed + 977u * static_cast<uint32_t>(o));
    total += amplitude;
    amplitude *= 0.5f;
    f *= 2;
  }
  // Dividing by the summed strengths (1.875 for four octaves) keeps the result in 0 .. 1. Needs at
  // least one octave.
  return sum / total;
}

// An eased step from 0 at e0 to 1 at e1, flat outside them. Equal edges give a hard step instead
// of a division by zero.
float Smooth(float e0, float e1, float x) {
  if (e0 == e1) return x < e0 ? 0.f : 1.f;
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float DistanceToSegment(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The clamp keeps the nearest point between the two ends. A segment without length counts as the
  // point a.
  const float t = len2 > 1e-9f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

float DistanceToTrails(const std::vector<Segment>& trails, Vec2 p) {
  // Without trails the answer stays huge, so a test for being close to one fails.
  float best = 1e9f;
  for (const Segment& s : trails) best = std::min(best, DistanceToSegment(s.a, s.b, p));
  return best;
}

// Metres outside the play area's rectangle (0 inside).
float OutsidePlay(const TerrainContent& t, Vec2 p) {
  // The play area is centred on the origin. For one of 40 by 40 the point (23, 24) is over by (3,
  // 4), so 5 m outside.
  const Vec2 q = glm::max(glm::abs(p) - t.PlayArea * 0.5f, Vec2{0});
  return glm::length(q);
}

// Writes nearest just when a river is found, so callers set it to null first and test it
// afterwards. With a width of 4, a point 5 m from the middle line gives 3 and one on the line
// gives -2.
float RiverDistance(const TerrainContent& t, Vec2 p, const RiverContent** nearest) {
  float best = 1e9f;
  for (const RiverContent& r : t.Rivers) {
    const float d = DistanceToPolyline(r.Points, p) - r.Width * 0.5f;
    if (d < best) {
      best = d;
      if (nearest) *nearest = &r;
    }
  }
  return best;  // from the bed's edge; negative in the bed
}

// Drops the height. In this code the y of a Vec2 is therefore the world's z.
Vec2 Flat2(const Vec3& v) {
  return {v.x, v.z};
}

// A small xorshift generator, so the same seed gives the same throws. A state of zero would
// produce zeros for ever, hence the check in the constructor.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (!state_) state_ = 1;
  }
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0xffffff);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

}  // namespace

float DistanceToPolyline(const std::vector<Vec2>& points, Vec2 p) {
  if (points.empty()) return 1e9f;
  if (points.size() == 1) return glm::length(p - points[0]);
  float best = 1e9f;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    best = std::min(best, DistanceToSegment(points[i], points[i + 1], p));
  return best;
}

// Measured from the level of the banks, which is 0: depth 2 filled to 0.75 gives -0.5, and a full
// river gives 0.
float RiverWaterLevel(const RiverContent& river) {
  return -river.Depth * (1.f - river.Fill);
}

// One circle for each thing that needs room. Flat ones are levelled in BuildField, bare and burnt
// ones painted there, and PlaceScatter keeps its models out of every one of them.
std::vector<Footprint> LevelFootprints(const LevelContent& c) {
  std::vector<Footprint> out;
  const auto add = [&](Vec3 at, float radius, bool flat, bool bare = false, bool burnt = false) {
    out.push_back({Flat2(at), radius, flat, bare, burnt});
  };
  for (const WorldPiece& p : c.World) {
    const Vec3 s = p.Size;
    // Sizes here are as written in the content, where zero means the default. The minimums below
    // stand in for that: a hut without a size gets 2.8 + 1.5 = 4.3.
    const float half_diagonal = 0.5f * std::hypot(std::max(s.x, 0.f), std::max(s.z, 0.f));
    switch (p.Kind) {
      case WorldKind::Ground:
        break;
      case WorldKind::Hut:
        add(p.Position, std::max(half_diagonal, 2.8f) + 1.5f, true, true);
        break;
      case WorldKind::Wall:
        add(p.Position, std::max(half_diagonal, 1.f) + 1.f, true);
        break;
      case WorldKind::Fire:
        add(p.Position, 2.2f, true, true, true);
        break;
      case WorldKind::Crate:
        add(p.Position, 1.2f, true);
        break;
      case WorldKind::Log:
        add(p.Position, std::max(s.x, 3.f) * 0.5f + 0.8f, true);
        break;
      case WorldKind::Fence:
        add(p.Position, std::max(s.x, 2.f) * 0.5f + 0.5f, true);
        break;
      // Signs, like the rocks and trees below, are not flat: they follow the slope but still keep
      // the scatter away.
      case WorldKind::Sign:
        add(p.Position, 1.f, false);
        break;
      case WorldKind::Rock:
      case WorldKind::Tree:
        add(p.Position, std::max(half_diagonal, 1.f) + 0.5f, false);
        break;
    }
  }
  add(c.PrimaryPlayer.SpawnPoint.Position, 4.f, true);
  for (const PlayerSpawnContent& s : c.SecondaryPlayers) add(s.SpawnPoint.Position, 3.f, true);
  for (const ItemContent& i : c.Items) add(i.SpawnPoint.Position, 1.5f, true);
  for (const FinishPointContent& f : c.FinishPoints)
    add(f.Position, 0.5f * std::hypot(f.Size.x, f.Size.z) + 2.f, true);
  for (const EdgeClimbContent& e : c.EdgeClimbs)
    for (const VolumeContent* v : {&e.Trigger, &e.Climb})
      add(v->Position, 0.5f * std::hypot(v->Size.x, v->Size.z) + 1.f, true);
  // Creatures stand on the ground as it is, so these keep a space free without levelling it.
  for (const CreatureGroupContent& g : c.CreatureGroups) add(g.Position, 1.5f, false);
  for (const SpawnContent& s : c.CannibalResetter.SpawnPoints) add(s.Position, 1.5f, false);
  for (const PlacedContent& s : c.Survival.SpawnPoints) add(s.Position, 3.f, true);
  for (const PlacedContent& s : c.Survival.SleepSpots) add(s.Position, 1.5f, true);
  for (const PlacedContent& s : c.Survival.Chests) add(s.Position, 1.5f, true);
  for (const PlacedContent& s : c.Survival.Stations) add(s.Position, 2.f, true);
  return out;
}

// Links the primary player's spawn to the finish points in the order of the objectives. An
// objective whose point is not found adds nothing, and the next segment starts from the last point
// reached.
std::vector<Segment> LevelTrails(const LevelContent& c) {
  std::vector<Segment> trails;
  Vec2 from = Flat2(c.PrimaryPlayer.SpawnPoint.Position);
  for (const ObjectiveContent& o : c.Objectives) {
    for (const FinishPointContent& f : c.FinishPoints)
      if (f.Name == o.FinishPoint) {
        trails.push_back({from, Flat2(f.Position)});
        from = Flat2(f.Position);
      }
  }
  // A hunt leads to where its creatures wait.
  if (trails.empty() && !c.CreatureGroups.empty()) {
    Vec2 middle{0, 0};
    for (const CreatureGroupContent& g : c.CreatureGroups) middle += Flat2(g.Position);
    middle /= static_cast<float>(c.CreatureGroups.size());
    trails.push_back({from, middle});
  }
  return trails;
}

namespace {

// Everything the ground of a level is made from, written out: two levels with the same text
// have the same ground, so a level loaded again takes the field it had.
std::string GroundKey(const LevelContent& c) {
  // Whatever BuildField reads must be written here. A setting left out would let two different
  // grounds share a key, and the second level would get the first one's field.
  const TerrainContent& t = c.Terrain;
  std::ostringstream k;
  // Nine significant digits tell any two floats apart, so a tiny change in the content still
  // changes the key.
  k.precision(9);
  const auto v2 = [&](Vec2 v) { k << v.x << ',' << v.y << ';'; };
  v2(t.Size);
  v2(t.PlayArea);
  k << t.CellSize << ';' << t.Seed << ';' << t.HillHeight << ';' << t.HillScale << ';'
    << t.RimHeight << ';' << t.RimWidth << ';' << t.Ash << ';' << t.Dirt << ';' << t.Trails
    << "|rivers";
  for (const RiverContent& r : t.Rivers) {
    k << '[' << r.Width << ';' << r.Depth << ';' << r.Banks << ';' << r.Fill << ';';
    for (Vec2 p : r.Points) v2(p);
    k << ']';
  }
  k << "|flats";
  for (const FlatContent& f : t.Flats) {
    v2(f.Position);
    k << f.Radius << ';';
  }
  k << "|prints";
  for (const Footprint& f : LevelFootprints(c)) {
    v2(f.at);
    // The flags print as one digit each, so the last three characters before the semicolon are
    // theirs and the rest is the radius.
    k << f.radius << f.flat << f.bare << f.burnt << ';';
  }
  k << "|trails";
  for (const Segment& s : LevelTrails(c)) {
    v2(s.a);
    v2(s.b);
  }
  return k.str();
}

std::shared_ptr<engine::HeightField> BuildField(const LevelContent& c);

}  // namespace

std::shared_ptr<engine::HeightField> BuildTerrainField(const LevelContent& c) {
  if (!c.Terrain.Present) return nullptr;
  // Built once a process for each ground: replaying a level (or a test's hundred starts) does not
  // pay for the noise again. Nothing changes a field once built.
  static std::mutex mutex;
  // Levels with the same ground share one field, so a change made through one pointer would show
  // in the others.
  static std::map<std::string, std::shared_ptr<engine::HeightField>> built;
  const std::string key = GroundKey(c);
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = built.find(key); it != built.end()) return it->second;
  }
  // Built without holding the lock, so other threads can look up fields meanwhile. Two threads may
  // build the same ground at once; emplace then keeps the first, and both return that one.
  std::shared_ptr<engine::HeightField> field = BuildField(c);
  std::lock_guard<std::mutex> lock(mutex);
  // Fields already handed out survive the clearing, since their holders share ownership.
  if (built.size() > 16) built.clear();  // a bound for tools that build many grounds
  return built.emplace(key, std::move(field)).first->second;
}

namespace {

std::shared_ptr<engine::HeightField> BuildField(const LevelContent& c) {
  const TerrainContent& t = c.Terrain;
  if (!t.Present) return nullptr;
  // Counts points, one more than cells: 100 m at a cell size of 2 gives 51. Rounding up makes
  // cells no larger than asked for. CellSize must be above zero, and two points is the least that
  // spans a cell.
  const int columns = std::max(2, static_cast<int>(std::ceil(t.Size.x / t.CellSize)) + 1);
  const int rows = std::max(2, static_cast<int>(std::ceil(t.Size.y / t.CellSize)) + 1);
  auto field = std::make_shared<engine::HeightField>(
      engine::HeightField::Flat(t.Size.x, t.Size.y, columns, rows));
  const uint32_t seed = static_cast<uint32_t>(t.Seed);

  // The natural ground: hills, the rim beyond the play area, the river beds.
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const Vec3 p3 = field->Point(i, j);
      const Vec2 p{p3.x, p3.z};
      const RiverContent* river = nullptr;
      const float from_river = RiverDistance(t, p, &river);
      // The noise is centred on zero, so hills reach at most 0.8 of HillHeight up or down.
      float h = t.HillHeight * (Fbm(p.x, p.y, t.HillScale, 4, seed) - 0.5f) * 1.6f;
      float rim = t.RimHeight * Smooth(0.f, t.RimWidth, OutsidePlay(t, p));
      // Varies the rim's height between 0.8 and 1.2 of its value, so its crest is not level.
      rim *= 0.8f + 0.4f * Fbm(p.x, p.y, 18.f, 3, seed + 5u);
      if (river) {
        // Near a river the ground settles to its banks' height, and the river cuts the rim.
        const float calm = Smooth(0.f, river->Banks + 10.f, from_river);
        h *= calm;
        rim *= Smooth(0.f, river->Banks + 8.f, from_river);
        // Runs from 0 one metre inside the bed to 1 at the outer edge of the banks.
        const float bank = Smooth(-1.f, river->Banks, from_river);
        const float bed = -river->Depth * (1.f - bank);
        // Within the bed, hills count for nothing and the depth counts in full: at depth 2 the
        // middle lies at -2. Beyond Banks + 10 both factors are 1 and the hill is unchanged.
        // Between them the two blend without a step.
        h = std::min(h, 0.f) * (1.f - bank) + h * bank + bed;
      }
      field->At(i, j) = h + rim;
    }

  // Level ground under what the level builds: the content's own flats first, then the pieces,
  // each at the height its centre has by then, so a flat inside a larger one keeps its level.
  std::vector<Footprint> flats;
  for (const FlatContent& f : t.Flats) flats.push_back({f.Position, f.Radius, true});
  for (const Footprint& f : LevelFootprints(c))
    if (f.flat) flats.push_back(f);
  // The grid points within `reach` of `at`: a footprint touches only those.
  struct Span {
    int i0, i1, j0, j1;
  };
  // Clamped to the grid. For a circle wholly outside it the first index ends up past the last, so
  // the loops over it do nothing.
  const auto span = [&](Vec2 at, float reach) {
    const float cw = field->cellWidth(), cd = field->cellDepth();
    const float x0 = -field->width / 2, z0 = -field->depth / 2;
    return Span{std::max(0, static_cast<int>(std::floor((at.x - reach - x0) / cw))),
                std::min(columns - 1, static_cast<int>(std::ceil((at.x + reach - x0) / cw))),
                std::max(0, static_cast<int>(std::floor((at.y - reach - z0) / cd))),
                std::min(rows - 1, static_cast<int>(std::ceil((at.y + reach - z0) / cd)))};
  };
  for (const Footprint& f : flats) {
    // Read from the field as already changed by the earlier flats, so the order of the list
    // matters.
    const float target = field->Height(f.at.x, f.at.y);
    // The slope round a flat is at least 3 m wide and grows with it: a radius of 4 gets 3, a
    // radius of 10 gets 6.
    const float margin = std::max(3.f, f.radius * 0.6f);
    const Span box = span(f.at, f.radius + margin);
    for (int j = box.j0; j <= box.j1; ++j)
      for (int i = box.i0; i <= box.i1; ++i) {
        const Vec3 p = field->Point(i, j);
        const float d = glm::length(Vec2{p.x, p.z} - f.at);
        if (d > f.radius + margin) continue;
        // Full levelling inside the radius, fading to none at the margin's end. With radius 4 and
        // margin 3, a point 5.5 m out moves halfway to the target.
        const float w = 1.f - Smooth(f.radius, f.radius + margin, d);
        field->At(i, j) = p.y + (target - p.y) * w;
      }
  }

  // What the ground shows: rock on steep ground, sand on the banks, ash where the level burnt
  // and round fires, dirt in patches, under huts and along the trails; grass the rest.
  const std::vector<Segment> trails = t.Trails ? LevelTrails(c) : std::vector<Segment>{};
  const std::vector<Footprint> prints = LevelFootprints(c);
  // Starts after the heights are final, because the slopes below are read from them.
  field->surface.assign(field->heights.size(), {0, 0, 0, 0});
  // Bare ground under what is built and ash round what burns, each over its own patch.
  std::vector<float> bare(field->heights.size(), 0.f), burnt(field->heights.size(), 0.f);
  const auto index = [&](int i, int j) {
    return static_cast<size_t>(j) * static_cast<size_t>(columns) + static_cast<size_t>(i);
  };
  for (const Footprint& f : prints) {
    if (!f.bare && !f.burnt) continue;
    // Reaches as far as the widest fade below, the ash at 1.4 of the radius; a smaller reach would
    // cut it off in a square.
    const Span box = span(f.at, std::max(f.radius * 1.4f, 0.8f));
    for (int j = box.j0; j <= box.j1; ++j)
      for (int i = box.i0; i <= box.i1; ++i) {
        const Vec3 p3 = field->Point(i, j);
        const float d = glm::length(Vec2{p3.x, p3.z} - f.at);
        // Takes the larger value, so overlapping patches merge without adding up. For a hut of
        // radius 4.3 the bare earth is full to 2.6 m and gone at 4.7 m.
        if (f.bare)
          bare[index(i, j)] =
              std::max(bare[index(i, j)], 1.f - Smooth(f.radius * 0.6f, f.radius * 1.1f, d));
        if (f.burnt)
          burnt[index(i, j)] = std::max(burnt[index(i, j)], 1.f - Smooth(0.8f, f.radius * 1.4f, d));
      }
  }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const Vec3 p3 = field->Point(i, j);
      const Vec2 p{p3.x, p3.z};
      const Vec3 n = field->Normal(p.x, p.y);
      const float steep = 1.f - n.y;
      // Steepness is 1 minus the normal's upward part: rock starts at 0.12, about 28 degrees, and
      // is full at 0.3, about 46.
      float rock = Smooth(0.12f, 0.3f, steep);
      float sand = 0;
      const RiverContent* river = nullptr;
      const float from_river = RiverDistance(t, p, &river);
      // Sand covers the bed and just over half of the banks, then fades out 1.5 m beyond them.
      if (river) sand = 1.f - Smooth(river->Banks * 0.55f, river->Banks + 1.5f, from_river);
      const float patches = Fbm(p.x, p.y, 9.f, 3, seed + 31u);
      // A higher Dirt lowers the noise level at which patches start, from 0.66 at 0 to 0.21 at 1.
      // The 0.8 lets some grass show through.
      float dirt = Smooth(0.66f - t.Dirt * 0.45f, 0.74f - t.Dirt * 0.45f, patches) * 0.8f;
      float ash = 0;
      // Without this test a level with no ash would still get spots where the noise passes 0.7.
      if (t.Ash > 0)
        ash = Smooth(0.7f - t.Ash * 0.6f, 0.78f - t.Ash * 0.6f, Fbm(p.x, p.y, 12.f, 3, seed + 47u));
      if (!trails.empty()) {
        // Shifts the distance by up to a quarter of a metre either way, so the trail's edges are
        // uneven.
        const float wobble = 0.5f * (Fbm(p.x, p.y, 4.f, 2, seed + 53u) - 0.5f);
        dirt = std::max(dirt, 1.f - Smooth(0.9f, 1.9f, DistanceToTrails(trails, p) + wobble));
      }
      dirt = std::max(dirt, bare[index(i, j)]);
      ash = std::max(ash, burnt[index(i, j)]);
      // Rock comes first, then sand, ash and dirt, each limited to what is left, so the shares sum
      // to at most 1 and grass is the rest. Rock 0.7 with sand 0.5 leaves sand 0.3 and nothing for
      // ash or dirt.
      rock = std::min(rock, 1.f);
      sand = std::min(sand, 1.f - rock);
      ash = std::min(ash, 1.f - rock - sand);
      dirt = std::min(dirt, 1.f - rock - sand - ash);
      const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
      };
      // The channel order is dirt, rock, sand, ash; whatever reads the surface has to use the same
      // one.
      field->surface[static_cast<size_t>(j) * static_cast<size_t>(columns) +
                     static_cast<size_t>(i)] = {byte(dirt), byte(rock), byte(sand), byte(ash)};
    }
  return field;
}

}  // namespace

std::vector<std::vector<engine::Instance>> PlaceScatter(const LevelContent& c,
                                                        const engine::HeightField& field) {
  // One list for each rule, empty or not, so an index into the result is also an index into
  // c.Scatter.
  std::vector<std::vector<engine::Instance>> out(c.Scatter.size());
  const TerrainContent& t = c.Terrain;
  if (!t.Present || !field.valid()) return out;
  const std::vector<Footprint> prints = LevelFootprints(c);
  const std::vector<Segment> trails = LevelTrails(c);
  // Solid things already placed, in cells of 8 m, so later rules keep clear of them.
  constexpr float kCell = 8.f;
  // The Vec3 is used as a record: its y holds the world's z, and its z a radius.
  std::map<std::pair<int, int>, std::vector<Vec3>> solids;  // x, z, radius
  const auto cell_of = [](Vec2 p) {
    return std::pair<int, int>{static_cast<int>(std::floor(p.x / kCell)),
                               static_cast<int>(std::floor(p.y / kCell))};
  };
  const auto near = [&](const std::map<std::pair<int, int>, std::vector<Vec3>>& grid, Vec2 p,
                        float spacing) {
    const auto [cx, cz] = cell_of(p);
    // Enough cells to cover the spacing from anywhere within the middle one: 10 m gives 2 + 1 = 3
    // cells each way.
    const int reach = static_cast<int>(std::ceil(spacing / kCell)) + 1;
    for (int dz = -reach; dz <= reach; ++dz)
      for (int dx = -reach; dx <= reach; ++dx) {
        auto it = grid.find({cx + dx, cz + dz});
        if (it == grid.end()) continue;
        for (const Vec3& q : it->second)
          if (glm::length(Vec2{q.x, q.y} - p) < std::max(spacing, q.z)) return true;
      }
    return false;
  };
  // One metre in from the edge, so that throws land on the field.
  const Vec2 half = t.Size * 0.5f - Vec2{1.f};
  const Vec2 play = t.PlayArea * 0.5f;

  for (size_t r = 0; r < c.Scatter.size(); ++r) {
    const ScatterContent& rule = c.Scatter[r];
    const engine::ModelInfo* info = engine::FindModelInfo(rule.Model);
    // Seeded from the rule's index, so editing one rule leaves the throws of the others as they
    // were, while reordering the rules changes them.
    Dice dice(static_cast<uint32_t>(t.Seed) * 7919u + static_cast<uint32_t>(r) * 104729u + 17u);
    // Where to throw: the area's box (the border's is the whole field, less the play area).
    Vec2 lo = -half, hi = half;
    if (rule.Area == ScatterArea::Play) {
      lo = -play + Vec2{1.f};
      hi = play - Vec2{1.f};
    }
    const float box = (hi.x - lo.x) * (hi.y - lo.y);
    float area = box;
    if (rule.Area == ScatterArea::Border) area = box - t.PlayArea.x * t.PlayArea.y;
    if (rule.Area == ScatterArea::Banks) {
      area = 0;
      // Both sides of each river, as wide as the test further down accepts: 50 m of river with
      // banks of 4 gives 50 * 2 * 6 = 600 square metres.
      for (const RiverContent& river : t.Rivers) {
        float length = 0;
        for (size_t i = 0; i + 1 < river.Points.size(); ++i)
          length += glm::length(river.Points[i + 1] - river.Points[i]);
        area += length * 2.f * (river.Banks + 2.f);
      }
    }
    // Density is a count for 100 square metres: 3 over 600 gives 18. The max covers a border whose
    // play area is larger than the box.
    const int wanted = static_cast<int>(std::lround(rule.Density * std::max(area, 0.f) / 100.f));
    std::map<std::pair<int, int>, std::vector<Vec3>> mine;
    // A model missing from the catalogue counts as not solid, which also keeps the use of
    // info->size below from reading a null pointer.
    const bool solid = rule.Solid && info && info->solid != engine::ModelSolid::None;
    // Compared with the upward part of the normal, which shrinks as the ground gets steeper: 30
    // degrees gives 0.866, and lower values are rejected.
    const float max_slope_cos = std::cos(rule.MaxSlope * kPi / 180.f);
    // Limits the attempts, 88 for 18 wanted, so a crowded level ends with fewer models instead of
    // looping for ever.
    for (int attempt = 0, placed = 0; placed < wanted && attempt < wanted * 4 + 16; ++attempt) {
      // The six draws come before the tests, so a rejected attempt uses as many numbers as a
      // placed one. Moving a draw below a test would change the later throws.
      const Vec2 p{dice.Range(lo.x, hi.x), dice.Range(lo.y, hi.y)};
      const float scale = dice.Range(rule.MinScale, rule.MaxScale);
      const float yaw = dice.Range(0.f, 360.f);
      const float shade = dice.Range(0.88f, 1.1f);
      const float hue = dice.Range(-0.04f, 0.04f);
      const float outside = OutsidePlay(t, p);
      if (rule.Area == ScatterArea::Border && outside <= 0.f) continue;
      const RiverContent* river = nullptr;
      const float from_river = RiverDistance(t, p, &river);
      if (rule.Area == ScatterArea::Banks) {
        // Accepts from 0.8 m inside the bed to 2 m past the banks.
        if (!river || from_river < -0.8f || from_river > river->Banks + 2.f) continue;
      } else if (river && from_river < 1.f) {
        continue;  // nothing grows in the river but what grows on its banks
      }
      if (field.Normal(p.x, p.y).y < max_slope_cos) continue;
      bool clear = true;
      for (const Footprint& f : prints)
        if (glm::length(p - f.at) < f.radius + rule.Clearance) {
          clear = false;
          break;
        }
      // Trails stay open: nothing solid on them, and only short grass beside them.
      if (clear && !trails.empty() &&
          DistanceToTrails(trails, p) < (solid ? 2.5f : 0.8f) + rule.Clearance * 0.5f)
        clear = false;
      if (!clear) continue;
      // Spacing is kept among this rule's own models; the test on solids below works across rules.
      if (rule.Spacing > 0 && near(mine, p, rule.Spacing)) continue;
      const float radius = solid ? info->size.x * scale : 0.f;
      if (solid && near(solids, p, radius + 0.6f)) continue;
      engine::Instance in;
      // Sunk a little, so no gap shows under a foot on a slope.
      in.position = {p.x, field.Height(p.x, p.y) - 0.05f * scale, p.y};
      in.yaw = yaw;
      in.scale = scale;
      // A positive hue warms the colour and a negative one cools it: shade 1 with hue 0.04 gives
      // red 1.04 and blue 0.96.
      in.tint = {shade * (1.f + hue), shade, shade * (1.f - hue), 1};
      out[r].push_back(in);
      mine[cell_of(p)].push_back({p.x, p.y, rule.Spacing});
      // Stays for the rules that follow, so the order of rules decides who gets the room.
      if (solid) solids[cell_of(p)].push_back({p.x, p.y, radius});
      ++placed;
    }
  }
  return out;
}

}  // namespace game
