/*
 * Hashes the bytes with SHA-256 and writes the first 16 bytes of the hash as hex, two digits each
 * with leading zeros kept.
 */
#include "content/base/digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace content {

std::string Digest(std::string_view bytes) {
  constexpr int kKeptBytes = 16;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
  return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + kKeptBytes, ""));
}

}  // namespace content
