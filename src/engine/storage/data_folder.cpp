/*
 * Opens the game's data folder, holds it while a DataFolder exists, and works out paths in it and
 * beside the program. The constructor creates, checks and locks the folder before it opens the
 * preferences, and publishes the path last, so path() throws until all of that has succeeded.
 */
#include "engine/storage/data_folder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
  throw StorageError(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowUnwritable(folder, error.message());
  if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));

  _lock = std::make_unique<FileDescriptor>(folder / "lock", O_RDWR | O_CREAT);
  if (!*_lock) ThrowUnwritable(folder, std::strerror(errno));
  // LOCK_NB makes this fail at once instead of waiting. The system drops the lock when the holder
  // ends, even by a kill, so a leftover "lock" file does not block the next start.
  if (flock(_lock->get(), LOCK_EX | LOCK_NB) != 0) {
    throw StorageError(
        fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
  }
  Prefs::Open(folder / "prefs.db");
  openFolder = fs::absolute(folder);
}

DataFolder::~DataFolder() {
  // Done in the body, before the member _lock is destroyed, so the last preferences are written
  // while the folder is still locked.
  Prefs::Close();
  openFolder.clear();
}

const fs::path& DataFolder::path() {
  if (openFolder.empty()) throw std::logic_error("no data folder is open");
  return openFolder;
}

// Without relative_path a leading slash would make the right side absolute, and the / operator
// would then discard the data folder.
fs::path DataFolder::File(std::string_view name) { return path() / fs::path(name).relative_path(); }

fs::path DataFolder::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME falls through to HOME.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "vellumark";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StorageError("no home folder to keep the game's data in; name one with --data");
  return fs::path(home) / ".local/share/vellumark";
}

fs::path DataFolder::assetsPath() { return programPath() / "assets"; }
fs::path DataFolder::programPath() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
