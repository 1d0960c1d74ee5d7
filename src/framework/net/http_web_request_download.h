#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/base/threads.h"
#include "framework/net/download_item.h"
#include "framework/singleton.h"

namespace BaseFramework {

enum class ThreadState { Running, StopRequested, Stopped };

/// The download thread and its queue. Items are fetched one at a time into a partial file, which a later
/// attempt resumes and which takes the target's name only when it is complete. Safe from any thread, the
/// items' own actions included.
class HttpWebRequestDownload : public Singleton<HttpWebRequestDownload> {
 public:
  /// The most bytes between two progress reports.
  static inline std::atomic<int> STREAM_BUFFER_SIZE = 16384;
  /// The milliseconds for which a server may stay silent.
  static constexpr int TIME_OUT = 30000;

  ~HttpWebRequestDownload() override { OnSingletonDestroy(); }

  /// Cuts short the item being transferred, which reports failure, and queues this one last.
  void Download(DownloadItem item);
  void StopCurrentDownload();
  /// True while an item is being transferred. It is false again by the time the item's finish is told.
  bool IsDownloading() const { return _isDownliading; }

  void StartThread();
  /// Stops the transfer in progress and asks the thread to end. Waiting items stay queued.
  void StopThread();
  ThreadState GetThreadState();

 private:
  void OnSingletonInit() override { StartThread(); }
  void OnSingletonDestroy() override;
  void Work();
  void DoDownloadItem(const DownloadItem& item, const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<DownloadItem> _downloadQueue;
  /// Stops the transfer of the item last taken from the queue.
  std::stop_source _transfer;
  /// Held from when an item is queued until the thread has nothing left to do.
  std::optional<engine::BackgroundWork> _work;
  ThreadState _state = ThreadState::Stopped;
  std::atomic<bool> _isDownliading = false;
  std::jthread _thread;
};

}  // namespace BaseFramework
