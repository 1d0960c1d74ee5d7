#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "framework/text/rijndael_crypt_util.h"

/// Whole text files, plain or enciphered. Deciphering throws `BaseFramework::CryptError`.
namespace ADSDKv3::EzFile {

using BaseFramework::RijndaelCryptUtil::M_KEY;

/// An empty key stands for `M_KEY`.
inline std::string RijndaelEncrypt(std::string_view text, std::string_view key = {}) {
  return BaseFramework::RijndaelCryptUtil::Encrypt(text, key);
}

inline std::string RijndaelDecrypt(std::string_view text, std::string_view key = {}) {
  return BaseFramework::RijndaelCryptUtil::Decrypt(text, key);
}

inline bool IsFileExist(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

inline std::optional<std::string> LoadText(const std::filesystem::path& file, bool decipher = false) {
  const auto text = engine::Files::Read(file);
  return text && decipher ? RijndaelDecrypt(*text) : text;
}

/// False when it could not be written; the old file is then as it was.
inline bool SaveText(const std::filesystem::path& file, std::string_view text, bool encipher = false) {
  return engine::Files::TryWrite(file, encipher ? RijndaelEncrypt(text) : text);
}

}  // namespace ADSDKv3::EzFile
