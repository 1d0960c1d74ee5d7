#include "framework/net/http_client.h"

#include "engine/base/threads.h"

namespace BaseFramework {
namespace {

engine::HttpResponse Get(const engine::HttpRequest& request, const std::stop_token& byCaller,
                         const std::stop_token& byClient, const engine::HttpSink& sink) {
  std::stop_source either;
  const auto stop = [&] { either.request_stop(); };
  const std::stop_callback onCaller(byCaller, stop), onClient(byClient, stop);
  engine::HttpResponse response = engine::Http::Get(request, either.get_token(), sink);
  if (response.outcome == engine::HttpOutcome::Aborted && either.stop_requested() &&
      !byCaller.stop_requested()) {
    response.outcome = engine::HttpOutcome::TimedOut;
  }
  return response;
}

}  // namespace

std::future<void> HttpClient::GetAsync(std::string url, std::stop_token token,
                                       std::function<void(const Send&)> work) {
  const engine::HttpRequest request{.url = std::move(url), .timeout = _timeout};
  auto task = std::make_shared<std::packaged_task<void(std::stop_token)>>([=](std::stop_token byClient) {
    work([&](const engine::HttpSink& sink) { return Get(request, token, byClient, sink); });
  });
  std::future<void> done = task->get_future();
  std::scoped_lock lock(_mutex);
  _pending.request_stop();
  _pending = engine::RunAbortable([task](std::stop_token byClient) { (*task)(byClient); });
  return done;
}

void HttpClient::CancelPendingRequests() {
  std::scoped_lock lock(_mutex);
  _pending.request_stop();
}

}  // namespace BaseFramework
