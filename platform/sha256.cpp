#include "platform/sha256.h"

#include "platform/sha256_backend.h"

namespace platform {

std::string Sha256Hex(std::string_view bytes) {
  detail::Sha256Digest digest;
  if (!detail::ComputeSha256(bytes, &digest)) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (unsigned char b : digest) {
    hex += kHex[b >> 4];
    hex += kHex[b & 0x0f];
  }
  return hex;
}

}  // namespace platform
