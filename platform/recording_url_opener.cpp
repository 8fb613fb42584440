#include "platform/recording_url_opener.h"

#include "platform/url_check.h"

namespace platform {

bool RecordingUrlOpener::Open(std::string_view url) {
  requested_.emplace_back(url);
  if (!IsOpenableUrl(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace platform
