#include "platform/sdl_asset_source.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string WithoutTrailingSlashes(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return folder + "/" + std::string(name);
}

bool HasContentFolder(const fs::path& root) {
  std::error_code ec;
  return fs::is_directory(root / AssetFolderName(AssetKind::Content), ec);
}

}  // namespace

AssetSearch ProcessAssetSearch(std::string content_dir) {
  AssetSearch search;
  search.contentDir = std::move(content_dir);
  if (const char* env = std::getenv("EMBERWILD_CONTENT"); env && *env) search.environment = env;
  // Needs no SDL_Init; null where the platform has no such folder.
  if (char* base = SDL_GetBasePath()) {
    search.exeDir = WithoutTrailingSlashes(base);
    SDL_free(base);
  }
  return search;
}

const std::string& AssetFolders::Of(AssetKind kind) const {
  switch (kind) {
    case AssetKind::Content:
      return content;
    case AssetKind::Font:
      return fonts;
    case AssetKind::Clip:
      return clips;
  }
  return content;
}

AssetFolders FindAssetFolders(const AssetSearch& search) {
  AssetFolders f;
  if (!search.exeDir.empty()) {
    const fs::path exe(search.exeDir);
    const fs::path installed = (exe.parent_path() / "share" / "emberwild").lexically_normal();
    f.root = exe.string();  // named in messages when neither holds content
    for (const fs::path& root : {exe, installed}) {
      if (HasContentFolder(root)) {
        f.root = root.string();
        f.rootFound = true;
        break;
      }
    }
  }
  f.content = Join(f.root, AssetFolderName(AssetKind::Content));
  f.fonts = Join(f.root, AssetFolderName(AssetKind::Font));
  f.clips = Join(f.root, AssetFolderName(AssetKind::Clip));
  if (!search.environment.empty()) f.content = WithoutTrailingSlashes(search.environment);
  if (!search.contentDir.empty()) f.content = WithoutTrailingSlashes(search.contentDir);
  return f;
}

SdlAssetSource SdlAssetSource::ForProcess(std::string content_dir) {
  return SdlAssetSource(FindAssetFolders(ProcessAssetSearch(std::move(content_dir))));
}

std::string SdlAssetSource::Describe(AssetKind kind, std::string_view name) const {
  return Join(folders_.Of(kind), name);
}

std::optional<std::string> SdlAssetSource::Read(AssetKind kind, std::string_view name,
                                                std::string* error) const {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!IsAssetName(name)) return fail("not an asset name");
  const std::string path = Describe(kind, name);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return fail(std::string("cannot be opened: ") + SDL_GetError());
  const Sint64 size = SDL_RWsize(rw);
  if (size < 0 || static_cast<Uint64>(size) > kMaxBytes) {
    SDL_RWclose(rw);
    return fail(size < 0 ? "has no size" : "is too large");
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const size_t n = SDL_RWread(rw, bytes.data() + got, 1, bytes.size() - got);
    if (n == 0) break;
    got += n;
  }
  SDL_RWclose(rw);
  if (got != bytes.size()) return fail("cannot be read");
  return bytes;
}

}  // namespace platform
