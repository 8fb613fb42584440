#include <mbedtls/sha256.h>
#include <mbedtls/version.h>

#include "platform/sha256_backend.h"

namespace platform::detail {

bool ComputeSha256(std::string_view bytes, Sha256Digest* digest) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
#if MBEDTLS_VERSION_MAJOR >= 3
  return mbedtls_sha256(data, bytes.size(), digest->data(), /*is224=*/0) == 0;
#else
  return mbedtls_sha256_ret(data, bytes.size(), digest->data(), /*is224=*/0) == 0;
#endif
}

}  // namespace platform::detail
