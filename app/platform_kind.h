#pragma once
// Which kind of platform the game runs on, from SDL's name for it, so that code written for a
// phone (the Android back key) runs there and nowhere else.
#include <string_view>

#include "engine/engine.h"

namespace app {

// "Android" is Android; every other name (Linux and other desktops) plays as the desktop does.
engine::PlatformKind PlatformKindFor(std::string_view sdl_platform);

// This process's kind (SDL_GetPlatform).
engine::PlatformKind RunningPlatformKind();

}  // namespace app
