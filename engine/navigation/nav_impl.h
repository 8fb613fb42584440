#pragma once
// The navigation service's private side: the Detour mesh and its query, the Recast build, the
// cache file and the crowd. Only engine/navigation/*.cpp include this.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation.h"

namespace engine {

struct DetourDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// A loaded mesh: Detour's mesh over its own copy of the tile bytes, and a query for lookups.
class NavMeshData {
 public:
  // Nothing when the bytes are not a whole, consistent Detour tile.
  static std::unique_ptr<NavMeshData> FromTile(std::string_view tile, std::string* error);

  dtNavMesh* mesh() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  int polygonCount() const;

 private:
  std::unique_ptr<dtNavMesh, DetourDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
};

// True when `tile` holds a Detour tile header of this library's version whose parts add up to
// exactly the tile's size, so Detour reads nothing past its end.
bool TileIsWhole(std::string_view tile);

// Runs Recast over the geometry; the Detour tile's bytes, or nothing (with the reason).
std::optional<std::string> BuildNavTile(const NavGeometry& geometry,
                                        const NavMeshBuildSettings& settings, std::string* error);

// SHA-256 (hex) of everything a build depends on: the format, the settings and the triangles.
std::string NavInputHash(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

// The cache file: a header (magic, format version, input hash, tile size, tile hash) and the
// tile. ReadNavCache answers the tile only when every part checks out against `input_hash`.
std::string WriteNavCache(const std::string& input_hash, std::string_view tile);
enum class CacheVerdict { Ok, Stale, Damaged };
CacheVerdict ReadNavCache(std::string_view file, const std::string& input_hash, std::string* tile);

// Area masks in Detour's terms: polygons carry 1 << area as their flags.
inline unsigned short IncludeFlags(int area_mask) {
  return static_cast<unsigned short>(static_cast<unsigned>(area_mask) & 0xffffu);
}

struct Navigation::Impl {
  explicit Impl(Engine& e) : engine(e) {}

  Engine& engine;
  std::unique_ptr<NavMeshData> mesh;
  std::unique_ptr<dtCrowd, DetourDeleter> crowd;
  int capacity = 0;
  std::vector<NavMeshAgent*> agents;  // registration order
  uint64_t next_serial = 1;
  std::map<int, int> filter_slots;  // area mask -> crowd filter index

  void MakeCrowd(int capacity_wanted);
  void AddToCrowd(NavMeshAgent& a);
  void RemoveFromCrowd(NavMeshAgent& a);
  int FilterSlot(int area_mask);
  const dtQueryFilter* FilterFor(int area_mask);
  dtCrowdAgentParams ParamsOf(NavMeshAgent& a);
  // The nearest polygon to `p` within the agent placement box.
  bool Nearest(const Vec3& p, int area_mask, dtPolyRef* ref, Vec3* on_mesh) const;
  void Request(NavMeshAgent& a, double now);
  void Before(NavMeshAgent& a, double now);
  void After(NavMeshAgent& a, float dt, double now);
  float Remaining(const NavMeshAgent& a, const dtCrowdAgent& ag) const;
  // True when the straight way from the agent to `target` stays on the mesh.
  bool StraightWay(const NavMeshAgent& a, const Vec3& target) const;
};

}  // namespace engine
