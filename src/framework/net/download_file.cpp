#include "framework/net/download_file.h"

#include "engine/storage/files.h"
#include "framework/storage/file_util.h"

namespace BaseFramework {

DownloadFile::DownloadFile(std::filesystem::path path, FileMode mode, int chunkSize,
                           DownloadProgressAction onProgress)
    : _path(std::move(path)), _chunkSize(std::max(chunkSize, 1)), _onProgress(std::move(onProgress)) {
  FileUtil::CreateParentDirectory(_path);
  _stream.open(_path, std::ios::binary | (mode == FileMode::Append ? std::ios::app : std::ios::trunc));
  Check();
  _length = static_cast<std::int64_t>(std::filesystem::file_size(_path));
}

void DownloadFile::Write(std::string_view bytes, std::int64_t total) {
  while (!bytes.empty()) {
    const std::string_view chunk = bytes.substr(0, _chunkSize);
    bytes.remove_prefix(chunk.size());
    _stream.write(chunk.data(), std::ssize(chunk)).flush();
    Check();
    _length += std::ssize(chunk);
    Report(total, total > 0 ? static_cast<float>(_length) / static_cast<float>(total) : 0);
  }
}

void DownloadFile::Report(std::int64_t total, float fraction) const {
  if (_onProgress) _onProgress(_length, total, fraction);
}

void DownloadFile::Check() const {
  if (!_stream) throw engine::StorageError("cannot write " + _path.string());
}

}  // namespace BaseFramework
