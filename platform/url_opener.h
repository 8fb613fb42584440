#pragma once
// Opens an external web address in the user's browser.
#include <string_view>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns false when the address was refused or could not be handed on.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace platform
