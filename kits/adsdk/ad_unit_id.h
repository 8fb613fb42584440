#pragma once
#include <string_view>

namespace adsdk {

// An ad-unit identifier is 32 lowercase hexadecimal characters.
bool IsValidAdUnitId(std::string_view id);

}  // namespace adsdk
