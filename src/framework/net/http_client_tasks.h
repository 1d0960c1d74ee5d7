#pragma once

#include <stop_token>
#include <string>

#include "framework/net/http_client_util.h"
#include "framework/tasks/task.h"

namespace BaseFramework {

/// Base of the tasks around `HttpClientUtil`. Their work is the request, so they take no do actions. They do
/// not finish by themselves: cancelling one stops its request and returns it to its pool.
template <class T>
class HttpClientTask : public Task<T> {
 public:
  T& Do(engine::Callback<>) override {
    Log::W(this, "Do not work!");
    return static_cast<T&>(*this);
  }

  void Cancel() override {
    if (this->status() == TaskStatus::Executing) _cancellationTokenSource.request_stop();
    Task<T>::Cancel();
  }

 protected:
  virtual void Request(std::stop_token token) = 0;

 private:
  void ExecuteInternal() final {
    this->Start();
    _cancellationTokenSource = {};
    Request(_cancellationTokenSource.get_token());
  }

  std::stop_source _cancellationTokenSource;
};

/// `HttpClientUtil::CString` as a task.
class HttpClientCurlTask : public HttpClientTask<HttpClientCurlTask> {
 public:
  static HttpClientCurlTask& GetInstance(std::string url, TextAction finishAction);

 private:
  void Request(std::stop_token token) override;

  std::string _url;
  TextAction _onFinishAction;
};

/// `HttpClientUtil::DownloadFile` as a task, into a partial file that takes the target's name when complete.
class HttpClientDownloadTask : public HttpClientTask<HttpClientDownloadTask> {
 public:
  static constexpr std::string_view TEMP_FILE = DownloadItem::TEMP_FILE;
  /// How often a failed download is tried again.
  static constexpr int MAX_FAIL_COUNT = 0;

  static HttpClientDownloadTask& GetInstance(std::string url, std::string name, std::string fileName,
                                             FileMode fileMode, DownloadActions actions);

 private:
  /// All that an attempt needs, by value, since the task may be back in its pool before the attempt ends.
  struct Download {
    std::string url, fileName;
    FileMode fileMode = FileMode::Create;
    DownloadActions actions;
    int fialedCount = 0;
  };

  void Request(std::stop_token token) override { Attempt(std::move(_download), token); }
  static void Attempt(Download download, const std::stop_token& token);

  Download _download;
};

}  // namespace BaseFramework
