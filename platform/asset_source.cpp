#include "platform/asset_source.h"

namespace platform {

std::string_view AssetFolderName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Content:
      return "content";
    case AssetKind::Font:
      return "fonts";
    case AssetKind::Clip:
      return "clips";
  }
  return "content";
}

bool IsAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (c == '\\' || c == '\0') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace platform
