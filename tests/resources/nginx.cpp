/*
 * Runs an nginx child process on a loopback port for as long as the object lives. The constructor
 * retries Start, which picks a port, writes a configuration into the object's own temporary
 * folder, spawns the program and polls until the pid file appears or the child has ended.
 */
#include "resources/nginx.h"

#include <arpa/inet.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "framework/text/format.h"

namespace {

constexpr char kProgram[] = "/usr/sbin/nginx";
// Doubled braces come out of the formatting as single ones. The map key joins the path and the
// Range header, so the pattern, which ends in $, matches the slow file only when no range is asked
// for.
constexpr char kConfig[] = R"(
daemon off; master_process off; pid nginx.pid; events {{}}
http {{
  access_log off;
  client_body_temp_path work; proxy_temp_path work; fastcgi_temp_path work;
  uwsgi_temp_path work; scgi_temp_path work;
  map $uri$http_range $rate {{ ~^/{2}$ 1k; default 0; }}
  server {{ listen 127.0.0.1:{0}; root "{1}"; limit_rate_after 32k; limit_rate $rate; }}
}})";

// Binding to port 0 lets the kernel choose, and getsockname reads the choice back.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, generic, length) == 0 && getsockname(probe, generic, &length) == 0;
  close(probe);
  if (!found) throw std::runtime_error("no free port");
  return ntohs(address.sin_port);
}

}  // namespace

Nginx::Nginx(const std::filesystem::path& root, const std::string& slowFile) {
  // Another process may take the port first.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Start(root, slowFile)) return;
  }
  throw std::runtime_error("nginx did not start");
}

bool Nginx::Start(const std::filesystem::path& root, const std::string& slowFile) {
  _port = FreePort();
  const auto config =
      _folder.Write("nginx.conf", BaseFramework::Format(kConfig, _port, root.string(), slowFile));
  const char* arguments[] = {kProgram, "-p",   _folder.path().c_str(), "-c", config.c_str(), "-e",
                             "stderr", nullptr};
  if (posix_spawn(&_process, kProgram, nullptr, nullptr, const_cast<char**>(arguments), environ))
    return false;
  // It writes this file once it listens.
  while (!std::filesystem::exists(_folder / "nginx.pid")) {
    // Nonzero means that the child has ended, so the pid file would never come.
    if (waitpid(_process, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

Nginx::~Nginx() {
  // The wait reaps the child before the members, and with them its folder, are destroyed.
  kill(_process, SIGKILL);
  waitpid(_process, nullptr, 0);
}
