/*
 * Fetches the files of one group in sequence and tells the listeners how it goes. `Start` queues
 * the first file, and each file that arrives intact leads through `OnFileFinish` to the next,
 * until the list ends or a file fails. The owner's `_onDone` then gets the result. `_mutex` guards
 * the listeners and the stop flag, while the two counters advance on the download thread.
 */
#include "resources/group_download.h"

#include "engine/assets/bundle.h"
#include "framework/log.h"
#include "framework/net/http_web_request_download.h"
#include "framework/storage/file_util.h"

using namespace BaseFramework;

namespace {
constexpr char kTag[] = "RemoteAssetBundle";
}

GroupDownload::GroupDownload(AssetGroupBean group, std::string baseUrl, std::filesystem::path basePath,
                             DoneAction onDone)
    : _group(std::move(group)),
      _baseUrl(std::move(baseUrl)),
      _basePath(std::move(basePath)),
      _onDone(std::move(onDone)) {}

void GroupDownload::AddListener(Listener listener) {
  const std::scoped_lock lock(_mutex);
  _listeners.push_back(std::move(listener));
}

// Hands out a copy, so that the listeners are called without the lock and may themselves call
// `AddListener` or `Stop`.
std::vector<GroupDownload::Listener> GroupDownload::listeners() const {
  const std::scoped_lock lock(_mutex);
  return _listeners;
}

void GroupDownload::Start() {
  Log::I(kTag, "create {0} inner asset bundle queue", _group.name);
  FetchNextFile();
}

void GroupDownload::Stop() {
  // `FetchNextFile` holds the same lock while it queues a file. That file is therefore either
  // queued before this call, and cut short here, or not queued at all.
  const std::scoped_lock lock(_mutex);
  _stopped = true;
  HttpWebRequestDownload::instance().StopCurrentDownload();
}

bool GroupDownload::FetchNextFile() {
  // Queueing a file cuts short whatever is being transferred, so it must not happen after a stop.
  const std::scoped_lock lock(_mutex);
  if (_stopped) return false;
  const std::string& file = _group.assets.at(_filesDone);
  Log::I(kTag, "start download [{0}]-[{1}]", _group.name, file);
  // The transfer's actions share ownership, which keeps this object alive after its owner has let
  // go of it.
  const auto self = shared_from_this();
  HttpWebRequestDownload::instance().Download({
      .url = _baseUrl + file,
      .fileName = _basePath / file,
      .onProgressAction = [self](std::int64_t current, std::int64_t,
                                 float) { self->OnFileProgress(current); },
      .onFinishAction = [self, file](bool ok) { self->OnFileFinish(file, ok); },
  });
  return true;
}

void GroupDownload::OnFileProgress(std::int64_t current) {
  // With 400 bytes accepted, 150 of the current file and a total of 1000, listeners get 550 and
  // 0.55.
  const std::int64_t downloaded = _bytesDone + current;
  const float fraction = _group.totalSize > 0 ? static_cast<float>(downloaded) / _group.totalSize : 0;
  for (const Listener& listener : listeners()) {
    if (listener.onProgress) listener.onProgress(downloaded, _group.totalSize, fraction);
  }
}

void GroupDownload::OnFileFinish(const std::string& fileName, bool ok) {
  if (!ok || !Accept(_basePath / fileName)) {
    Log::W(kTag, "download [{0}]-[{1}] failed", _group.name, fileName);
    // `_mutex` must not be held here: the owner takes its own lock in `_onDone`, and it calls
    // `Start` and `Stop` with that lock held.
    return _onDone(*this, false);
  }
  Log::I(kTag, "download [{0}]-[{1}] success", _group.name, fileName);
  if (++_filesDone < _group.assets.size()) {
    // After a stop between two files no transfer is left to report the end, so it is reported
    // here.
    if (!FetchNextFile()) _onDone(*this, false);
    return;
  }
  Log::I(kTag, "download {0} asset bundle queue is empty", _group.name);
  Log::I(kTag, "download {0} finish", _group.name);
  _onDone(*this, true);
}

bool GroupDownload::Accept(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && engine::Bundle::Verify(file)) {
    _bytesDone += static_cast<std::int64_t>(size);
    return true;
  }
  Log::W(kTag, "{0} is damaged!", file.string());
  FileUtil::DeleteFile(file);
  return false;
}

void GroupDownload::Report(bool ok) const {
  for (const Listener& listener : listeners()) {
    if (listener.onFinish) listener.onFinish(ok);
  }
}
