/*
 * Answers GET requests from a folder, on a few worker threads behind one listening thread. A
 * request first waits out any fault, then finds its file, is cut to a range if it asks for one,
 * and is sent whole or broken off. Files are read anew for each request, so changes in the folder
 * show at once.
 */
#include "host/embedded_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <utility>

#include "engine/storage/files.h"
#include "engine/time/calendar.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kThreads = 4;

enum Status { Ok = 200, PartialContent = 206, NotFound = 404, RangeNotSatisfiable = 416, Unavailable = 503 };

const char* ContentTypeOf(std::string_view path) {
  if (path.ends_with(".html")) return "text/html; charset=utf-8";
  return path.ends_with(".json") ? "application/json" : "application/octet-stream";
}

/// Cuts `body` down to the range, and sets the status and header that say so. A missing end is -1.
void SelectRange(httplib::Range range, std::string& body, httplib::Response& response) {
  const auto size = std::ssize(body);
  // The library gives "bytes=-500" as first -1 and second 500: of 1000 bytes that selects 500 to
  // 999. "bytes=200-" has -1 for its end and selects 200 to 999.
  const bool isSuffix = range.first < 0;
  const auto first = isSuffix ? std::max<ssize_t>(size - range.second, 0) : range.first;
  const auto last = isSuffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
  // Holds when the range starts past the end, and for any range of an empty body, where `last` is
  // -1.
  if (first > last) {
    response.status = RangeNotSatisfiable;
    response.set_header("Content-Range", fmt::format("bytes */{}", size));
    return body.clear();
  }
  response.status = PartialContent;
  response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
  body = body.substr(first, last + 1 - first);
}

void SendHalf(const std::string& body, const char* type, httplib::Response& response) {
  // Announces the full length but writes half of it; returning false then breaks the connection
  // off, so the client can tell that the body is short. The body is copied because the provider
  // runs after `Serve` has returned.
  response.set_content_provider(body.size(), type, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

EmbeddedServer::EmbeddedServer(const fs::path& folder, Faults& faults)
    : _folder(folder), _faults(faults), _server(std::make_unique<httplib::Server>()) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // The library's default lets other processes share the port.
  _server->set_socket_options([](socket_t) {});
  // One request per connection, so that an idle client does not hold on to one of the few threads.
  _server->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
  _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Serve(const_cast<httplib::Request&>(request), response);
  });

  const int port = _server->bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("cannot start the local server; try --offline or --server");
  _url = fmt::format("http://{}:{}", kLoopback, port);
  // The port is bound before the thread starts, so the address is already known. The loop below
  // waits until the server runs; otherwise the destructor's `stop` could come before there was
  // anything to stop.
  _listener = std::jthread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

EmbeddedServer::~EmbeddedServer() {
  // Releases workers that wait in `Serve`. Without it `stop` would not help, as the listening
  // thread cannot end, or be joined, before they do.
  _faults.Set(StandIn::Server, {});
  _server->stop();
}

void EmbeddedServer::Serve(httplib::Request& request, httplib::Response& response) const {
  // Taken from the library, which would apply them to error replies too.
  const httplib::Ranges ranges = std::exchange(request.ranges, {});
  const Fault::Kind fault = _faults.Await(StandIn::Server);
  response.set_header("Date", engine::Calendar::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
  response.set_header("Accept-Ranges", "bytes");

  const std::string path = request.path + (request.path.ends_with('/') ? "index.html" : "");
  auto body = engine::Files::ReadWithin(_folder, path);
  // The front page is the time source, so it answers even when the folder has none.
  if (!body && request.path == "/") body = "";
  // A refusal wins over a missing file. From here on `body` has a value, since any other status
  // returns.
  response.status = fault == Fault::Kind::Refuse ? Unavailable : body ? Ok : NotFound;
  if (response.status != Ok) return;

  if (ranges.size() == 1) SelectRange(ranges.front(), *body, response);
  // Comes after the range has been cut, so half of the selected part is sent. An empty body cannot
  // be broken off and is answered normally.
  if (fault == Fault::Kind::Fail && !body->empty()) return SendHalf(*body, ContentTypeOf(path), response);
  response.set_content(*body, ContentTypeOf(path));
}

}  // namespace host
