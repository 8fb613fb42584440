#pragma once
// SHA-256 of a byte string, written as 64 lowercase hexadecimal digits in digest byte order.
#include <string>
#include <string_view>

namespace platform {

// Empty only if the crypto library itself fails.
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform
