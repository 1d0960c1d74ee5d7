#include "engine/storage/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <fstream>
#include <mutex>

#include "engine/base/console.h"

namespace engine::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
  static std::mutex oneWriter;
  std::scoped_lock lock(oneWriter);

  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  const fs::path draft = fs::path(path) += ".writing";
  if (!error) {
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) error.assign(errno != 0 ? errno : EIO, std::generic_category());
  }
  if (!error) fs::rename(draft, path, error);
  if (!error) return;

  const std::string reason = error.message();
  fs::remove(draft, error);
  throw StorageError(fmt::format("cannot write {}: {}", path.string(), reason));
}

bool TryWrite(const fs::path& path, std::string_view bytes) {
  try {
    Write(path, bytes);
    return true;
  } catch (const StorageError& error) {
    Console::Error(error.what());
    return false;
  }
}

}  // namespace engine::Files
