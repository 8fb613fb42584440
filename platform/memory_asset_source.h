#pragma once
// Assets held in memory, for tests that give the game a file of their own without a folder.
#include <map>
#include <string>
#include <utility>

#include "platform/asset_source.h"

namespace platform {

class MemoryAssetSource final : public AssetSource {
 public:
  void Add(AssetKind kind, std::string name, std::string bytes) {
    assets_[{kind, std::move(name)}] = std::move(bytes);
  }
  std::optional<std::string> Read(AssetKind kind, std::string_view name,
                                  std::string* error = nullptr) const override;
  std::string Describe(AssetKind kind, std::string_view name) const override;

 private:
  std::map<std::pair<AssetKind, std::string>, std::string> assets_;
};

}  // namespace platform
