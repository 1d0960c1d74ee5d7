#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "host/faults.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace host {

/// Serves one folder on a free loopback port, with byte ranges and the calendar's time in a Date header, so
/// that a player with no server still gets everything through the real download path.
///
/// Under a fault it answers 503 (refuse), breaks off every body half way (fail), or keeps silent.
class EmbeddedServer {
 public:
  /// Throws `std::runtime_error` when there is no port to be had.
  EmbeddedServer(const std::filesystem::path& folder, Faults& faults);
  ~EmbeddedServer();

  /// "http://127.0.0.1:40123".
  const std::string& url() const { return _url; }

 private:
  void Serve(httplib::Request& request, httplib::Response& response) const;

  std::filesystem::path _folder;
  Faults& _faults;
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  std::jthread _listener;
};

}  // namespace host
