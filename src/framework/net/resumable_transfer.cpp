#include "framework/net/resumable_transfer.h"

#include <re2/re2.h>

#include "framework/log.h"
#include "framework/storage/file_util.h"

namespace BaseFramework {
namespace {

namespace fs = std::filesystem;
using engine::HttpOutcome;

constexpr char kTag[] = "HttpWebRequestDownload";
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

/// Where in the file a reply's body belongs, and how long the whole file is.
struct Placement {
  std::int64_t start = 0;
  std::optional<std::int64_t> total;
};

std::optional<Placement> PlacementOf(const engine::HttpResponse& head) {
  if (head.status != kPartialContent) return Placement{0, head.contentLength};
  static const RE2 kContentRange(R"(bytes (\d+)-(\d{1,18})/(\d+|\*))");
  std::int64_t first = 0, last = 0;
  std::string total;
  if (!RE2::FullMatch(head.Header("Content-Range").value_or(""), kContentRange, &first, &last, &total))
    return {};
  return Placement{first, StringExtension::Parse<std::int64_t>(total).value_or(last + 1)};
}

std::int64_t LengthOf(const fs::path& file) { return static_cast<std::int64_t>(fs::file_size(file)); }

}  // namespace

bool ResumableTransfer::Run(const std::stop_token& stop) {
  try {
    if (KeepExistingTarget()) return true;
    const engine::HttpResponse response = Fetch(_item.fileMode == FileMode::Append, stop);
    return Conclude(_cannotResume ? Fetch(false, stop) : response);
  } catch (const std::exception& error) {
    return Conclude({.error = error.what()});
  }
}

bool ResumableTransfer::KeepExistingTarget() const {
  if (!fs::is_regular_file(_item.fileName)) return false;
  Log::I(kTag, "file already exists!");
  if (_item.fileMode == FileMode::Create) {
    FileUtil::DeleteFile(_item.fileName);
    return false;
  }
  const std::int64_t length = LengthOf(_item.fileName);
  if (_item.onProgressAction) _item.onProgressAction(length, length, 1);
  return true;
}

engine::HttpResponse ResumableTransfer::Fetch(bool useAddRange, const std::stop_token& stop) {
  _rangeStart.reset();
  if (!useAddRange) {
    FileUtil::DeleteFile(_item.tempFileName());
  } else if (fs::is_regular_file(_item.tempFileName())) {
    _rangeStart = LengthOf(_item.tempFileName());
    Log::I(kTag, "file already download {0}, continue to download", *_rangeStart);
  }
  return engine::Http::Get({.url = _item.url, .rangeStart = _rangeStart, .timeout = _timeout}, stop,
                           {.onHead = [this](const auto& head) { return OpenFor(head); },
                            .onBody = [this](auto bytes) { _file->Write(bytes, _total.value_or(-1)); }});
}

bool ResumableTransfer::OpenFor(const engine::HttpResponse& head) {
  const auto placement = head.hasSuccessStatus() ? PlacementOf(head) : std::nullopt;
  if (!placement || (placement->start != 0 && placement->start != _rangeStart)) {
    _cannotResume = _rangeStart && (head.status == kRangeNotSatisfiable || head.status == kPartialContent);
    return false;
  }
  const FileMode mode = placement->start == 0 ? FileMode::Create : FileMode::Append;
  _total = placement->total;
  _file.emplace(_item.tempFileName(), mode, _chunkSize, _item.onProgressAction);
  _file->Report(_total.value_or(-1), 0);
  return true;
}

bool ResumableTransfer::Conclude(const engine::HttpResponse& response) {
  const bool bodyEnded = _file && (response.ok() || response.outcome == HttpOutcome::CutShort);
  const bool complete = bodyEnded && response.ok() && (!_total || _file->length() == _total);
  _file.reset();
  if (complete) {
    fs::rename(_item.tempFileName(), _item.fileName);
    Log::I(kTag, Line("success!"));
  } else {
    Log::W(kTag, Line(bodyEnded ? "failed! length not match" : "fail! exception -> " + response.error));
  }
  return complete;
}

std::string ResumableTransfer::Line(std::string_view outcome) const {
  return Format("[DownloadFile] {0} to {1} {2}", _item.url, _item.fileName, outcome);
}

}  // namespace BaseFramework
