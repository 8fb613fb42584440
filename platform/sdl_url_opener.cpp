#include "platform/sdl_url_opener.h"

#include <SDL.h>

#include <string>

#include "platform/url_check.h"

#if !SDL_VERSION_ATLEAST(2, 0, 14)
#include "platform/system_url_opener.h"
#endif

namespace platform {

#if SDL_VERSION_ATLEAST(2, 0, 14)

SdlUrlOpener::SdlUrlOpener() = default;

bool SdlUrlOpener::UsesSdl() {
  return true;
}

bool SdlUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  // SDL reaps its own helper on Linux and does not wait for the browser.
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

#else

SdlUrlOpener::SdlUrlOpener() : fallback_(std::make_unique<SystemUrlOpener>()) {}

bool SdlUrlOpener::UsesSdl() {
  return false;
}

bool SdlUrlOpener::Open(std::string_view url) {
  return IsOpenableUrl(url) && fallback_->Open(url);
}

#endif

SdlUrlOpener::~SdlUrlOpener() = default;

}  // namespace platform
