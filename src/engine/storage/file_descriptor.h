#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

/// An open file, for the calls that need the system's own handle. Child processes do not inherit it.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : _handle(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  ~FileDescriptor() {
    if (*this) close(_handle);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return _handle >= 0; }
  int get() const { return _handle; }

 private:
  int _handle;
};

}  // namespace engine
