/*
 * Reads and writes whole files and lists folders for the rest of the program. A write goes to a
 * draft that is then renamed over the target, and both lists are sorted, so their order does not
 * hang on the file system. A path that is not a folder lists as empty, while a failed read or
 * stream write throws a ContentError.
 */
#include "content/base/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "content/base/error.h"

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (error || !in.read(bytes.data(), std::ssize(bytes))) throw ContentError({file}, "cannot be read");
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> serial;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The process id and the counter keep the drafts of other processes and threads apart. The draft
  // shares the target's folder, so the rename stays within one file system.
  const fs::path draft = file.string() + ".draft" + std::to_string(getpid()) + "-" + std::to_string(++serial);
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only here, before the check and the
  // rename.
  out.close();
  if (!out) throw ContentError({file}, "cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

std::vector<fs::path> ListFolders(const fs::path& folder) {
  std::vector<fs::path> folders;
  if (!fs::is_directory(folder)) return folders;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::ranges::sort(folders);
  return folders;
}

}  // namespace content
