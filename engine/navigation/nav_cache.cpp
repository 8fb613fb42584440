// The cached mesh file and the checks that stand between its bytes and Detour. Detour itself
// trusts the counts in a tile's header, so a cut or scribbled file must never reach it.
//
// Layout (integers little-endian):
//   8 bytes   magic "EWNAVMSH"
//   4 bytes   format version
//   64 bytes  input hash (hex SHA-256 of the geometry and settings the tile was built from)
//   8 bytes   tile size in bytes
//   64 bytes  tile hash (hex SHA-256 of the tile)
//   tile
#include <DetourCommon.h>

#include <cstring>

#include "engine/navigation/nav_impl.h"
#include "platform/sha256.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'E', 'W', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kHashSize = 64;
constexpr size_t kHeaderSize = sizeof(kMagic) + 4 + kHashSize + 8 + kHashSize;

void PutLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint64_t GetLe(std::string_view in, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::string WriteNavCache(const std::string& input_hash, std::string_view tile) {
  std::string out(kMagic, sizeof(kMagic));
  PutLe(out, kFormatVersion, 4);
  out += input_hash.substr(0, kHashSize);
  out.resize(sizeof(kMagic) + 4 + kHashSize, '0');
  PutLe(out, tile.size(), 8);
  out += platform::Sha256Hex(tile);
  out.resize(kHeaderSize, '0');
  out.append(tile);
  return out;
}

CacheVerdict ReadNavCache(std::string_view file, const std::string& input_hash, std::string* tile) {
  if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof(kMagic)) != 0)
    return CacheVerdict::Damaged;
  size_t at = sizeof(kMagic);
  // Another format is not damage, but it is not ours to read either.
  if (GetLe(file, at, 4) != kFormatVersion) return CacheVerdict::Stale;
  at += 4;
  const std::string_view stored_input = file.substr(at, kHashSize);
  at += kHashSize;
  const uint64_t size = GetLe(file, at, 8);
  at += 8;
  const std::string_view stored_tile_hash = file.substr(at, kHashSize);
  at += kHashSize;
  if (size != file.size() - kHeaderSize) return CacheVerdict::Damaged;
  const std::string_view body = file.substr(kHeaderSize);
  if (platform::Sha256Hex(body) != stored_tile_hash || !TileIsWhole(body))
    return CacheVerdict::Damaged;
  if (stored_input != input_hash) return CacheVerdict::Stale;
  tile->assign(body);
  return CacheVerdict::Ok;
}

bool TileIsWhole(std::string_view tile) {
  dtMeshHeader h;
  if (tile.size() < sizeof(h)) return false;
  std::memcpy(&h, tile.data(), sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  for (int c : counts)
    if (c < 0 || c > (1 << 24)) return false;
  if (h.polyCount == 0) return false;
  const uint64_t expected =
      static_cast<uint64_t>(dtAlign4(sizeof(dtMeshHeader))) +
      dtAlign4(static_cast<int>(sizeof(float) * 3 * h.vertCount)) +
      dtAlign4(static_cast<int>(sizeof(dtPoly) * h.polyCount)) +
      dtAlign4(static_cast<int>(sizeof(dtLink) * h.maxLinkCount)) +
      dtAlign4(static_cast<int>(sizeof(dtPolyDetail) * h.detailMeshCount)) +
      dtAlign4(static_cast<int>(sizeof(float) * 3 * h.detailVertCount)) +
      dtAlign4(static_cast<int>(4 * h.detailTriCount)) +
      dtAlign4(static_cast<int>(sizeof(dtBVNode) * h.bvNodeCount)) +
      dtAlign4(static_cast<int>(sizeof(dtOffMeshConnection) * h.offMeshConCount));
  return expected == tile.size();
}

std::unique_ptr<NavMeshData> NavMeshData::FromTile(std::string_view tile, std::string* error) {
  if (!TileIsWhole(tile)) {
    if (error) *error = "the tile is not whole";
    return nullptr;
  }
  std::unique_ptr<NavMeshData> out(new NavMeshData());
  out->mesh_.reset(dtAllocNavMesh());
  out->query_.reset(dtAllocNavMeshQuery());
  // Detour keeps and frees the tile bytes itself, so they come from its allocator.
  auto* bytes = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!out->mesh_ || !out->query_ || !bytes) {
    if (bytes) dtFree(bytes);
    if (error) *error = "out of memory";
    return nullptr;
  }
  std::memcpy(bytes, tile.data(), tile.size());
  if (dtStatusFailed(out->mesh_->init(bytes, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    dtFree(bytes);
    if (error) *error = "Detour refused the tile";
    return nullptr;
  }
  if (dtStatusFailed(out->query_->init(out->mesh_.get(), 2048))) {
    if (error) *error = "the mesh query could not be made";
    return nullptr;
  }
  return out;
}

int NavMeshData::polygonCount() const {
  const dtNavMesh* m = mesh_.get();
  int n = 0;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (t && t->header) n += t->header->polyCount;
  }
  return n;
}

}  // namespace engine
