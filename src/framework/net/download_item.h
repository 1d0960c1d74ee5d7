#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace BaseFramework {

/// `Create` starts afresh; `Append` keeps what an earlier attempt left.
enum class FileMode { Create, Append };

using DownloadProgressAction =
    std::function<void(std::int64_t downloaded, std::int64_t total, float fraction)>;

/// One file to fetch. Its actions run on the download thread, so they capture values or shared state and
/// reach the scene only through `Loom`.
struct DownloadItem {
  static constexpr std::string_view TEMP_FILE = ".temp";

  std::string url;
  std::string fileName;
  FileMode fileMode = FileMode::Append;
  DownloadProgressAction onProgressAction;
  /// Called exactly once.
  std::function<void(bool ok)> onFinishAction;

  /// Where the bytes gather until they are complete.
  std::string tempFileName() const { return fileName + std::string(TEMP_FILE); }
};

}  // namespace BaseFramework
