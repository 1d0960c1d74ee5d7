#include "framework/net/http_web_request_download.h"

#include "engine/base/console.h"
#include "framework/net/resumable_transfer.h"

namespace BaseFramework {

void HttpWebRequestDownload::Download(DownloadItem item) {
  std::scoped_lock lock(_mutex);
  _transfer.request_stop();
  _downloadQueue.push_back(std::move(item));
  if (!_work && _state == ThreadState::Running) _work.emplace();
  _wake.notify_one();
}

void HttpWebRequestDownload::StopCurrentDownload() {
  std::scoped_lock lock(_mutex);
  _transfer.request_stop();
}

void HttpWebRequestDownload::StartThread() {
  std::scoped_lock lock(_mutex);
  if (!_work && !_downloadQueue.empty()) _work.emplace();
  if (std::exchange(_state, ThreadState::Running) == ThreadState::Stopped) {
    _thread = std::jthread([this] { Work(); });
  }
}

void HttpWebRequestDownload::StopThread() {
  std::scoped_lock lock(_mutex);
  _transfer.request_stop();
  if (_state == ThreadState::Running) _state = ThreadState::StopRequested;
  _wake.notify_one();
}

ThreadState HttpWebRequestDownload::GetThreadState() {
  std::scoped_lock lock(_mutex);
  return _state;
}

void HttpWebRequestDownload::OnSingletonDestroy() {
  StopThread();
  if (_thread.joinable()) _thread.join();
  _downloadQueue.clear();
}

void HttpWebRequestDownload::Work() {
  std::unique_lock lock(_mutex);
  while (_state == ThreadState::Running) {
    if (_downloadQueue.empty()) {
      _work.reset();
      _wake.wait(lock);
      continue;
    }
    DownloadItem item = std::move(_downloadQueue.front());
    _downloadQueue.pop_front();
    _transfer = {};
    const std::stop_token stop = _transfer.get_token();
    lock.unlock();
    DoDownloadItem(std::exchange(item, {}), stop);
    lock.lock();
  }
  _state = ThreadState::Stopped;
  _work.reset();
}

void HttpWebRequestDownload::DoDownloadItem(const DownloadItem& item, const std::stop_token& stop) {
  _isDownliading = true;
  const bool ok = ResumableTransfer(item, std::chrono::milliseconds(TIME_OUT), STREAM_BUFFER_SIZE).Run(stop);
  // Idle before the finish is told: what it hands to another thread may start the next download at once.
  _isDownliading = false;
  if (item.onFinishAction) engine::Guarded([&] { item.onFinishAction(ok); });
}

}  // namespace BaseFramework
