/*
 * Runs `Http::Get` in the background and hands its response over through a shared future.
 */
#include "engine/net/web_request.h"

#include "engine/base/threads.h"

namespace engine {

WebRequest::WebRequest(HttpRequest request) {
  // Shared with the background work, which can then still answer after the `WebRequest` is gone.
  auto promise = std::make_shared<std::promise<HttpResponse>>();
  _response = promise->get_future();
  _stop = RunAbortable([promise, request = std::move(request)](std::stop_token stop) {
    promise->set_value(Http::Get(request, stop));
  });
}

bool WebRequest::isDone() const {
  return _response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
