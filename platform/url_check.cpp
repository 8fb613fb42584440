#include "platform/url_check.h"

#include <cctype>

namespace platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  size_t scheme = 0;
  if (StartsWithNoCase(url, "https://"))
    scheme = 8;
  else if (StartsWithNoCase(url, "http://"))
    scheme = 7;
  else
    return false;
  if (url.size() == scheme) return false;
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace platform
