#pragma once
// Which external addresses the game may hand to the browser: http and https only (scheme in any
// case), with something after the scheme, and no whitespace or control characters anywhere.
#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url);

}  // namespace platform
