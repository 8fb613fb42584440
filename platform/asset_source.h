#pragma once
// Where the game's read-only assets come from: content JSON, fonts and (later) sound clips. On a
// desktop they are files in folders found beside the executable; on Android they live in the
// application package. Game code names an asset by its kind and a relative name and never sees
// a path, so the same code reads from either.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Each kind has a folder of its own under the asset root: content/, fonts/, clips/.
enum class AssetKind { Content, Font, Clip };

std::string_view AssetFolderName(AssetKind kind);

// A name an asset source accepts: relative, parts separated by '/', none of them empty, "." or
// "..", and no backslash or NUL, so a name taken from content cannot leave its folder.
bool IsAssetName(std::string_view name);

class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The whole asset, or nothing with a short reason in `error` (when given): a refused name, a
  // missing or unreadable asset.
  virtual std::optional<std::string> Read(AssetKind kind, std::string_view name,
                                          std::string* error = nullptr) const = 0;
  // Where the asset is looked for, for messages ("/opt/emberwild/content/splash.json").
  virtual std::string Describe(AssetKind kind, std::string_view name) const = 0;
};

}  // namespace platform
