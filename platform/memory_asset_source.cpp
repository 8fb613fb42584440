#include "platform/memory_asset_source.h"

namespace platform {

std::optional<std::string> MemoryAssetSource::Read(AssetKind kind, std::string_view name,
                                                   std::string* error) const {
  const auto it = assets_.find({kind, std::string(name)});
  if (it != assets_.end() && IsAssetName(name)) return it->second;
  if (error) *error = IsAssetName(name) ? "not found" : "not an asset name";
  return std::nullopt;
}

std::string MemoryAssetSource::Describe(AssetKind kind, std::string_view name) const {
  return "memory:" + std::string(AssetFolderName(kind)) + "/" + std::string(name);
}

}  // namespace platform
