#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>

#include "engine/net/http.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// A client that serves one request at a time: starting one cancels the one before. Safe from any thread.
class HttpClient {
 public:
  /// Does the blocking GET. It ends as aborted when the caller's token stopped it, and as timed out when the
  /// client did.
  using Send = std::function<engine::HttpResponse(const engine::HttpSink&)>;

  explicit HttpClient(std::chrono::milliseconds timeout) : _timeout(timeout) {}

  /// Runs `work` on a pool thread. The future holds any error that escapes it.
  std::future<void> GetAsync(std::string url, std::stop_token token, std::function<void(const Send&)> work);
  void CancelPendingRequests();

 private:
  const std::chrono::milliseconds _timeout;
  std::mutex _mutex;
  std::stop_source _pending;
};

/// Holds the client that `HttpClientUtil` shares.
class HttpClientInstance : public Singleton<HttpClientInstance> {
 public:
  static HttpClient& httpClient() { return instance()._httpClient; }

 private:
  void OnSingletonDestroy() override { _httpClient.CancelPendingRequests(); }

  HttpClient _httpClient{std::chrono::seconds(60)};
};

}  // namespace BaseFramework
