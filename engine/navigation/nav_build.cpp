// Recast's pipeline from triangles to one Detour tile: voxelise, keep what an agent can stand
// on, erode by its radius, split into regions, trace contours, make polygons and their detail.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/navigation/nav_impl.h"
#include "platform/sha256.h"

namespace engine {

namespace {

// Bumped whenever the build's output changes for the same input, so old caches go stale.
constexpr char kBuildVersion[] = "emberwild-navmesh-build-1";

struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

template <class T>
void AppendBytes(std::string& out, const T* data, size_t count) {
  out.append(reinterpret_cast<const char*>(data), sizeof(T) * count);
}

}  // namespace

std::string NavInputHash(const NavGeometry& g, const NavMeshBuildSettings& s) {
  std::string blob = kBuildVersion;
  blob += '/';
  blob += std::to_string(DT_NAVMESH_VERSION);
  const float settings[] = {s.cellSize,      s.cellHeight,           s.agentHeight,
                            s.agentRadius,   s.agentMaxClimb,        s.agentMaxSlope,
                            s.regionMinSize, s.regionMergeSize,      s.edgeMaxLength,
                            s.edgeMaxError,  s.detailSampleDistance, s.detailSampleMaxError};
  AppendBytes(blob, settings, std::size(settings));
  const uint64_t counts[] = {g.vertices.size(), g.triangles.size(), g.areas.size()};
  AppendBytes(blob, counts, std::size(counts));
  AppendBytes(blob, g.vertices.data(), g.vertices.size());
  AppendBytes(blob, g.triangles.data(), g.triangles.size());
  AppendBytes(blob, g.areas.data(), g.areas.size());
  return platform::Sha256Hex(blob);
}

std::optional<std::string> BuildNavTile(const NavGeometry& g, const NavMeshBuildSettings& s,
                                        std::string* error) {
  const int nverts = static_cast<int>(g.vertices.size() / 3);
  const int ntris = static_cast<int>(g.areas.size());
  if (ntris == 0 || g.triangles.size() != g.areas.size() * 3 || g.vertices.size() % 3 != 0) {
    Fail(error, "no geometry to build from");
    return std::nullopt;
  }
  for (int i : g.triangles)
    if (i < 0 || i >= nverts) {
      Fail(error, "a triangle names a vertex that does not exist");
      return std::nullopt;
    }
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0) {
    Fail(error, "the build settings are out of range");
    return std::nullopt;
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  // Headroom above the highest surface, so agents standing on it have a span to stand in.
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Detour addresses vertices with 16 bits; a grid beyond that cannot become one tile.
  if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 4096 || cfg.height > 4096) {
    Fail(error, "the geometry is too large for one tile at this cell size");
    return std::nullopt;
  }

  rcContext ctx(false);
  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    Fail(error, "the height field could not be made");
    return std::nullopt;
  }
  // Walkable triangles keep their own area (shifted by one: Recast's 0 means "not walkable").
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nverts,
                          g.triangles.data(), ntris, areas.data());
  for (int i = 0; i < ntris; ++i)
    if (areas[i] != RC_NULL_AREA) areas[i] = static_cast<unsigned char>(g.areas[i] + 1);
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.triangles.data(), areas.data(),
                            ntris, *solid, cfg.walkableClimb)) {
    Fail(error, "the triangles could not be rasterised");
    return std::nullopt;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    Fail(error, "the compact height field could not be made");
    return std::nullopt;
  }
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Fail(error, "the walkable regions could not be made");
    return std::nullopt;
  }
  RcPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                    *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
    Fail(error, "the region contours could not be traced");
    return std::nullopt;
  }
  RcPtr<rcPolyMesh> poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) {
    Fail(error, "the polygons could not be made");
    return std::nullopt;
  }
  RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail)) {
    Fail(error, "the detail mesh could not be made");
    return std::nullopt;
  }
  if (poly->npolys == 0) {
    Fail(error, "nothing in the geometry is walkable");
    return std::nullopt;
  }
  if (poly->nverts >= 0xffff) {
    Fail(error, "too many vertices for one tile");
    return std::nullopt;
  }
  // Detour's area is ours again; the flags hold its mask bit so a filter can pick areas.
  for (int i = 0; i < poly->npolys; ++i) {
    const int area = poly->areas[i] == RC_NULL_AREA ? kWalkableArea : poly->areas[i] - 1;
    const int clamped = area >= 0 && area < kNavAreaCount ? area : kWalkableArea;
    poly->areas[i] = static_cast<unsigned char>(clamped);
    poly->flags[i] = static_cast<unsigned short>(1u << clamped);
  }

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  std::memcpy(params.bmin, poly->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, poly->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Fail(error, "Detour refused the polygons");
    return std::nullopt;
  }
  std::string tile(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  dtFree(data);
  return tile;
}

}  // namespace engine
