#include "app/platform_kind.h"

#include <SDL.h>

namespace app {

engine::PlatformKind PlatformKindFor(std::string_view sdl_platform) {
  return sdl_platform == "Android" ? engine::PlatformKind::Android : engine::PlatformKind::Linux;
}

engine::PlatformKind RunningPlatformKind() {
  return PlatformKindFor(SDL_GetPlatform());
}

}  // namespace app
