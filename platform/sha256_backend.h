#pragma once
// The crypto library behind Sha256Hex: OpenSSL's EVP interface on Linux, mbedTLS on Android
// (which has no public libcrypto). One of sha256_openssl.cpp / sha256_mbedtls.cpp is built.
#include <array>
#include <string_view>

namespace platform::detail {

using Sha256Digest = std::array<unsigned char, 32>;

// False only if the library itself fails.
bool ComputeSha256(std::string_view bytes, Sha256Digest* digest);

}  // namespace platform::detail
