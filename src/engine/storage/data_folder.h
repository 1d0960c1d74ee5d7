#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

class FileDescriptor;

/// The game's writable folder. While one exists the folder is locked against a second copy of the game and
/// the preferences are kept in it.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws `StorageError` when it is unwritable or in use.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();

  /// The open folder. Throws `std::logic_error` when there is none.
  static const std::filesystem::path& path();
  /// A file in it. `name` may begin with a slash: "/DC/State/01" and "DC/State/01" are the same.
  static std::filesystem::path File(std::string_view name);

  /// Where a player's data goes by default: "vellumark" in the XDG data folder.
  static std::filesystem::path DefaultPath();
  /// The read-only files that ship with the game: "assets" beside the program.
  static std::filesystem::path assetsPath();
  /// The folder that holds the running program.
  static std::filesystem::path programPath();

 private:
  std::unique_ptr<FileDescriptor> _lock;
};

}  // namespace engine
