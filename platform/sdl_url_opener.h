#pragma once
// Hands an http(s) address to the system through SDL_OpenURL: the desktop's opener on Linux
// (xdg-open), a view intent on Android. The address is checked first (platform/url_check.h);
// nothing else reaches SDL. An SDL older than 2.0.14 has no SDL_OpenURL; there the desktop opener
// is started directly (SystemUrlOpener).
#include <memory>

#include "platform/url_opener.h"

namespace platform {

class SdlUrlOpener final : public UrlOpener {
 public:
  SdlUrlOpener();
  ~SdlUrlOpener() override;
  SdlUrlOpener(const SdlUrlOpener&) = delete;
  SdlUrlOpener& operator=(const SdlUrlOpener&) = delete;

  bool Open(std::string_view url) override;

  // Whether this build's SDL opens the address itself.
  static bool UsesSdl();

 private:
  std::unique_ptr<UrlOpener> fallback_;
};

}  // namespace platform
