#pragma once
// A URL opener for tests and headless runs: remembers every address it accepted and opens
// nothing. It refuses exactly what the system opener refuses.
#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace platform {

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override;

  // Accepted addresses, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }
  // Every address asked for, accepted or not.
  const std::vector<std::string>& requested() const { return requested_; }
  void Clear() {
    opened_.clear();
    requested_.clear();
  }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> requested_;
};

}  // namespace platform
