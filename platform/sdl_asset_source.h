#pragma once
// Assets read through SDL's RWops from the folders found for this run. On a desktop these are
// files; on Android SDL reads relative names from the application package, so the same source
// serves both.
//
// The asset root is the first of
//   <executable's folder>                     the build tree, or an unpacked tarball
//   <executable's folder>/../share/emberwild  an installed package (bin/ or games/ beside share/)
// that holds a content/ folder; fonts/ and clips/ are taken from the same root. The content
// folder itself may be given instead: the command line's --content DIR first, then the
// EMBERWILD_CONTENT variable. No path of the source tree is built into the program.
#include <cstddef>
#include <string>

#include "platform/asset_source.h"

namespace platform {

struct AssetSearch {
  std::string contentDir;   // --content DIR
  std::string environment;  // $EMBERWILD_CONTENT
  std::string exeDir;       // the executable's folder; empty where there is none (Android)
};

// This process's search: its executable's folder (SDL_GetBasePath) and $EMBERWILD_CONTENT, with
// the command line's `content_dir` before both.
AssetSearch ProcessAssetSearch(std::string content_dir = {});

struct AssetFolders {
  std::string root;  // where fonts/ and clips/ are; "" for the package's own (relative names)
  std::string content, fonts, clips;
  bool rootFound = false;  // a root with a content/ folder was found (not needed with --content)

  const std::string& Of(AssetKind kind) const;
};

AssetFolders FindAssetFolders(const AssetSearch& search);

class SdlAssetSource final : public AssetSource {
 public:
  // An asset larger than this is refused rather than read (nothing the game ships comes close).
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  explicit SdlAssetSource(AssetFolders folders) : folders_(std::move(folders)) {}
  // The folders FindAssetFolders(ProcessAssetSearch(content_dir)) gives.
  static SdlAssetSource ForProcess(std::string content_dir = {});

  const AssetFolders& folders() const { return folders_; }
  std::optional<std::string> Read(AssetKind kind, std::string_view name,
                                  std::string* error = nullptr) const override;
  std::string Describe(AssetKind kind, std::string_view name) const override;

 private:
  AssetFolders folders_;
};

}  // namespace platform
