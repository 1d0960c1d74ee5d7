#pragma once

#include <future>
#include <stop_token>

#include "engine/net/http.h"

namespace engine {

/// A request under way in the background, for a routine to wait on. Destroying it aborts it.
///
///     engine::WebRequest request({.url = url});
///     while (!request.isDone()) co_await engine::NextFrame();
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);
  ~WebRequest() { Abort(); }
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool isDone() const;
  /// Blocks unless `isDone`.
  const HttpResponse& response() const { return _response.get(); }
  void Abort() { _stop.request_stop(); }

 private:
  std::shared_future<HttpResponse> _response;
  std::stop_source _stop;
};

}  // namespace engine
