#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "framework/net/download_item.h"

namespace BaseFramework {

/// The file that a reply's body is being written to, which reports its progress. It throws when it cannot be
/// opened or written.
class DownloadFile {
 public:
  DownloadFile(std::filesystem::path path, FileMode mode, int chunkSize, DownloadProgressAction onProgress);

  std::int64_t length() const { return _length; }
  /// Writes a chunk at a time, reporting after each how much of `total` the file holds.
  void Write(std::string_view bytes, std::int64_t total);
  void Report(std::int64_t total, float fraction) const;

 private:
  void Check() const;

  std::filesystem::path _path;
  std::size_t _chunkSize;
  DownloadProgressAction _onProgress;
  std::ofstream _stream;
  std::int64_t _length = 0;
};

}  // namespace BaseFramework
