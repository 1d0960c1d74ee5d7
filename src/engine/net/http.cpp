/*
 * Fetches over HTTP with libcurl, on the calling thread. `Http::Get` checks the network and sets
 * libcurl up, then gives the request to a `Transfer`, which alternates between letting curl work
 * and waiting for it. Arriving bytes come back through `OnBytes`: the status and headers are
 * recorded before the first of them, and the body goes to the sink or into the response. When curl
 * has finished, `Conclude` turns its result into an outcome; an abort or a timeout ends the loop
 * without it.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <exception>
#include <memory>

#include "engine/net/network.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
constexpr std::size_t kLargestKeptBody = 64 << 20;

template <auto free>
struct Freer {
  void operator()(auto* handle) const { free(handle); }
};

// Names and values are escaped, so that a '&' or '=' inside them does not split a field: a = 1 and
// b = "x y" give "a=1&b=x%20y".
std::string EncodeForm(const HttpRequest& request) {
  std::string text;
  for (const auto& [name, value] : request.form) {
    text += (text.empty() ? "" : "&") + Http::Escape(name) + "=" + Http::Escape(value);
  }
  return text;
}

/// One request on handles of its own. It is driven through the multi interface, whose wait can be woken,
/// so that an abort takes effect at once even while the server is silent.
class Transfer {
 public:
  Transfer(const HttpRequest& request, const HttpSink& sink) : _request(request), _sink(sink) {
    Configure();
    curl_multi_add_handle(_multi.get(), _easy.get());
  }
  // The easy handle must leave the multi handle before either is freed.
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  HttpResponse Run(const std::stop_token& stop) {
    // A wakeup that comes between the check below and the poll is not lost: it makes that poll
    // return at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    for (;;) {
      if (stop.stop_requested()) return End(HttpOutcome::Aborted, "Request aborted");
      int running = 0;
      curl_multi_perform(_multi.get(), &running);
      if (running == 0) return Conclude();
      // Counts from the last body bytes, or from the start if there were none: with a timeout of
      // 60 s and bytes 20 s ago, the poll may last 40 s. Rounding up keeps a remainder under 1 ms
      // from counting as none.
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(_heard + _request.timeout - Clock::now());
      if (left.count() <= 0) return End(HttpOutcome::TimedOut, "Request timeout");
      curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

  void Configure() {
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Makes the request a POST. Curl copies the text, which is gone after this statement.
    if (!_request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(_request).c_str());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    // Requests to this machine go direct, even where the environment names a proxy.
    if (_request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
    if (_request.rangeStart) Set(CURLOPT_RANGE, fmt::format("{}-", *_request.rangeStart).c_str());
    for (const auto& [name, value] : _request.headers) {
      std::string line = fmt::format("{}: {}", name, value);
      // Without line breaks a value cannot start another header line.
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    // Curl does not copy this list, so the member keeps it alive for the whole transfer.
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  // An exception must not pass through curl's C code, so it is kept here, the transfer is failed,
  // and `Conclude` throws it again.
  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    try {
      return self.Take({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    } catch (...) {
      self._thrown = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  bool Take(std::string_view bytes) {
    if (!TakeHead()) return false;
    _sink.onBody ? _sink.onBody(bytes) : void(_response.body += bytes);
    // Taken after the sink has run, so the time it spends is not held against the server.
    _heard = Clock::now();
    // Applies only to a body kept here, since with a sink it stays empty. Exactly 64 MiB passes;
    // one byte more fails the transfer.
    return _response.body.size() <= kLargestKeptBody;
  }

  // Does its work once, when the status is still 0; later calls repeat the sink's answer.
  bool TakeHead() {
    if (_response.status != 0) return !_declined;
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    curl_off_t length = -1;
    curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) _response.contentLength = length;
    // -1 selects the last request, so after redirects these are the headers of the final reply.
    for (curl_header* each = nullptr; (each = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, each));) {
      _response.headers.emplace_back(each->name, each->value);
    }
    _declined = _sink.onHead && !_sink.onHead(_response);
    return !_declined;
  }

  HttpResponse Conclude() {
    if (_thrown) std::rethrow_exception(_thrown);
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    // A reply without a body never reached `OnBytes`, so its head is taken here.
    if (result == CURLE_OK || result == CURLE_PARTIAL_FILE) TakeHead();

    const std::string statusError =
        _response.hasSuccessStatus() ? "" : fmt::format("HTTP status {}", _response.status);
    // Comes before the result, because declining makes curl report a write error. A declined 404
    // gives "HTTP status 404" as the error.
    if (_declined) return End(HttpOutcome::Aborted, statusError.empty() ? "Request aborted" : statusError);
    if (result == CURLE_OK) return End(HttpOutcome::Complete, statusError);
    return End(result == CURLE_PARTIAL_FILE ? HttpOutcome::CutShort : HttpOutcome::Failed,
               curl_easy_strerror(result));
  }

  // Moves the response out, so it can be called only once.
  HttpResponse End(HttpOutcome outcome, std::string error) {
    _response.outcome = outcome;
    _response.error = std::move(error);
    return std::move(_response);
  }

  const HttpRequest& _request;
  const HttpSink& _sink;
  std::unique_ptr<curl_slist, Freer<curl_slist_free_all>> _headers;
  std::unique_ptr<CURLM, Freer<curl_multi_cleanup>> _multi{curl_multi_init()};
  std::unique_ptr<CURL, Freer<curl_easy_cleanup>> _easy{curl_easy_init()};
  HttpResponse _response;
  Clock::time_point _heard = Clock::now();
  bool _declined = false;
  std::exception_ptr _thrown;
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [each, value] : headers) {
    // The sizes are compared first, so a prefix does not match. Of repeated headers the first is
    // returned.
    if (each.size() == name.size() && strncasecmp(each.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

HttpResponse Http::Get(const HttpRequest& request, std::stop_token stop, const HttpSink& sink) {
  if (Network::reachability() == Network::Reachability::NotReachable) return {.error = "No network"};
  // Being a local static, this runs once, even when several threads make the first request
  // together.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};
  return Transfer(request, sink).Run(stop);
}

std::string Http::Escape(std::string_view text) {
  // Curl takes a length of 0 to mean that it should measure the text itself.
  if (text.empty()) return {};
  const std::unique_ptr<char, Freer<curl_free>> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped.get();
}

}  // namespace engine
