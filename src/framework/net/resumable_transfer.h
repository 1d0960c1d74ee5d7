#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

#include "engine/net/http.h"
#include "framework/net/download_file.h"
#include "framework/net/download_item.h"

namespace BaseFramework {

/// The fetching of one `DownloadItem`. It appends to the partial file only what the server says belongs right
/// after it; given anything else, it starts the file again.
class ResumableTransfer {
 public:
  ResumableTransfer(const DownloadItem& item, std::chrono::milliseconds timeout, int chunkSize)
      : _item(item), _timeout(timeout), _chunkSize(chunkSize) {}

  /// Blocks until the target file is complete (true) or the attempt has failed, which is logged.
  bool Run(const std::stop_token& stop);

 private:
  bool KeepExistingTarget() const;
  engine::HttpResponse Fetch(bool useAddRange, const std::stop_token& stop);
  bool OpenFor(const engine::HttpResponse& head);
  bool Conclude(const engine::HttpResponse& response);
  std::string Line(std::string_view outcome) const;

  const DownloadItem& _item;
  std::chrono::milliseconds _timeout;
  int _chunkSize;
  std::optional<std::int64_t> _rangeStart;
  std::optional<std::int64_t> _total;
  std::optional<DownloadFile> _file;
  bool _cannotResume = false;
};

}  // namespace BaseFramework
