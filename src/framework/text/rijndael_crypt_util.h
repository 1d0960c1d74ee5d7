#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace BaseFramework {

/// Text that is not Base64, cipher bytes that do not decipher (usually a wrong key), or a key of a bad
/// length.
class CryptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The cipher that keeps the level list and the texts from casual reading: AES in codebook mode with PKCS #7
/// padding. A key has 16, 24 or 32 bytes; an empty key text means the build's own. Safe from any thread.
/// Every function throws `CryptError`.
namespace RijndaelCryptUtil {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The build's key: the CMake setting VELLUMARK_CIPHER_KEY. Never log it.
extern const std::string_view M_KEY;

/// Plain text to Base64, and back. White space in the Base64 is ignored.
std::string Encrypt(std::string_view pString, std::string_view pKey = {});
std::string Decrypt(std::string_view pString, std::string_view pKey = {});

Bytes Encrypt(ByteView pByte, std::string_view pKey = {});
Bytes Decrypt(ByteView pByte, std::string_view pKey = {});
Bytes Encrypt(ByteView pByte, ByteView pKey);
Bytes Decrypt(ByteView pByte, ByteView pKey);

}  // namespace RijndaelCryptUtil
}  // namespace BaseFramework
