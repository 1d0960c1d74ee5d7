#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A GET, or with a form a POST, of an http or https address. Redirects are followed and certificates
/// verified.
struct HttpRequest {
  std::string url;
  HttpHeaders headers;
  /// Asks for the bytes from this offset to the end.
  std::optional<std::int64_t> rangeStart;
  /// How long the server may stay silent, whether connecting, answering or sending.
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  /// The names and values of the fields to post.
  std::vector<std::pair<std::string, std::string>> form;
};

/// How a transfer ended. `Complete` says nothing about the status.
enum class HttpOutcome { Complete, CutShort, TimedOut, Aborted, Failed };

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Failed;
  /// 0 when no reply came.
  int status = 0;
  HttpHeaders headers;
  std::optional<std::int64_t> contentLength;
  /// Stays empty when a sink takes the body.
  std::string body;
  /// What went wrong, an error status included; empty when `ok`.
  std::string error;

  bool hasSuccessStatus() const { return status >= 200 && status <= 299; }
  bool ok() const { return outcome == HttpOutcome::Complete && hasSuccessStatus(); }
  /// The value of a header, whatever the case of its name.
  std::optional<std::string> Header(std::string_view name) const;
};

/// Takes a reply as it arrives. An exception from either function ends the transfer and reaches the caller.
struct HttpSink {
  /// Called once, before any of the body. Answering false ends the transfer as aborted.
  std::function<bool(const HttpResponse& head)> onHead;
  std::function<void(std::string_view bytes)> onBody;
};

namespace Http {

/// Blocks until the transfer ends or `stop` is requested, so it is for background threads. From the main
/// thread use `WebRequest`.
HttpResponse Get(const HttpRequest& request, std::stop_token stop = {}, const HttpSink& sink = {});

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace engine
