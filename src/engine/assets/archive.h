#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// A bundle or an asset in it that cannot be read.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A zip archive open for reading, which its copies share. Whatever is wrong with it is thrown as an
/// `AssetError`.
class Archive {
 public:
  static Archive Open(const std::filesystem::path& file);
  static Archive FromBytes(std::string bytes);

  /// An archive of these entries. The same entries always give the same bytes.
  static std::string Pack(const std::map<std::string, std::string>& entries);

  std::vector<std::string> Entries() const;
  bool Contains(const std::string& entry) const;
  /// The entry's bytes, checked against its checksum; nothing when there is no such entry.
  std::optional<std::string> Read(const std::string& entry) const;

 private:
  Archive() = default;

  std::shared_ptr<const std::string> _bytes;
  std::shared_ptr<zip> _zip;
};

}  // namespace engine
