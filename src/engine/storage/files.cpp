/*
 * Reads whole files and replaces them by way of a draft and a rename. ReadWithin checks the
 * resolved path and then hands over to Read; TryWrite turns the exception from Write into a log
 * entry and false.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <algorithm>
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
  // An empty file gives an empty string, not nullopt. A file that shrank after its size was taken
  // fails here.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadWithin(const fs::path& folder, std::string_view name) {
  std::error_code noFolder, noFile;
  const fs::path root = fs::canonical(folder, noFolder);
  const fs::path file = fs::canonical(root / fs::path(name).relative_path(), noFile);
  // Both paths have links and ".." resolved and are compared part by part, so /data does not match
  // /database. Reaching the end of root means that file lies below it.
  if (noFolder || noFile || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  return Read(file);
}

void Write(const fs::path& path, std::string_view bytes) {
  static std::mutex oneWriter;
  std::scoped_lock lock(oneWriter);

  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  // The draft lies in the same folder, so the rename stays on one file system. Its name is fixed
  // for each path, which is why writers take turns.
  const fs::path draft = fs::path(path) += ".writing";
  if (!error) {
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand so that a failed flush shows in the stream's state; the destructor would hide
    // it.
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
