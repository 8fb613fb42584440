#include <openssl/evp.h>

#include "platform/sha256_backend.h"

namespace platform::detail {

bool ComputeSha256(std::string_view bytes, Sha256Digest* digest) {
  unsigned int length = 0;
  return EVP_Digest(bytes.data(), bytes.size(), digest->data(), &length, EVP_sha256(), nullptr) ==
             1 &&
         length == digest->size();
}

}  // namespace platform::detail
