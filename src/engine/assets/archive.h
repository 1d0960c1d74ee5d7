#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A bundle or an asset in it that cannot be read.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A zip archive open for reading, which its copies share. Whatever is wrong with it is thrown as an
/// `AssetError`. One read from a file keeps the file open only while it is among the `kMostOpen` archives
/// read last, and opens it again when it is next read. Safe from any thread.
class Archive {
 public:
  /// Files open at once, over all the archives of the process.
  static constexpr std::size_t kMostOpen = 8;

  static Archive Open(const std::filesystem::path& file);
  static Archive FromBytes(std::string bytes);

  /// An archive of these entries. The same entries always give the same bytes.
  static std::string Pack(const std::map<std::string, std::string>& entries);

  std::vector<std::string> Entries() const;
  bool Contains(const std::string& entry) const;
  /// The entry's bytes, checked against its checksum; nothing when there is no such entry.
  std::optional<std::string> Read(const std::string& entry) const;

 private:
  struct Handle;

  Archive() = default;
  template <class Use>
  auto With(Use use) const;

  std::shared_ptr<Handle> _handle;
};

}  // namespace engine
