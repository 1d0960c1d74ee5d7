#include "framework/text/rijndael_crypt_util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace BaseFramework::RijndaelCryptUtil {

constexpr std::string_view M_KEY = VELLUMARK_CIPHER_KEY;
static_assert(M_KEY.size() == 32, "VELLUMARK_CIPHER_KEY must have 32 characters");

namespace {

constexpr std::size_t kBlockSize = 16;

ByteView BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

ByteView KeyBytes(std::string_view key) { return BytesOf(key.empty() ? M_KEY : key); }

const EVP_CIPHER* CipherFor(ByteView key) {
  if (key.size() == 16) return EVP_aes_128_ecb();
  if (key.size() == 24) return EVP_aes_192_ecb();
  if (key.size() == 32) return EVP_aes_256_ecb();
  throw CryptError("a key must have 16, 24 or 32 bytes");
}

Bytes Transform(ByteView input, ByteView key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Bytes output(input.size() + kBlockSize);
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    throw CryptError("the data is damaged or was enciphered with another key");
  }
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

std::string ToBase64(ByteView bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view spaced) {
  std::string text(spaced);
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  Bytes bytes(text.size() / 4 * 3);
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=') ||
      EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), static_cast<int>(text.size())) !=
          std::ssize(bytes)) {
    throw CryptError("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view pString, std::string_view pKey) {
  return ToBase64(Encrypt(BytesOf(pString), pKey));
}

std::string Decrypt(std::string_view pString, std::string_view pKey) {
  const Bytes plain = Decrypt(FromBase64(pString), pKey);
  return {plain.begin(), plain.end()};
}

Bytes Encrypt(ByteView pByte, std::string_view pKey) { return Encrypt(pByte, KeyBytes(pKey)); }
Bytes Decrypt(ByteView pByte, std::string_view pKey) { return Decrypt(pByte, KeyBytes(pKey)); }
Bytes Encrypt(ByteView pByte, ByteView pKey) { return Transform(pByte, pKey, true); }
Bytes Decrypt(ByteView pByte, ByteView pKey) { return Transform(pByte, pKey, false); }

}  // namespace BaseFramework::RijndaelCryptUtil
