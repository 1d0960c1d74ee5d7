/*
 * Holds the reachability and the server's address, shared by all threads: an atomic for the one, a
 * mutex for the other.
 */
#include "engine/net/network.h"

#include <atomic>
#include <mutex>

namespace engine::Network {
namespace {

std::atomic<Reachability> reach = Reachability::LocalArea;
std::mutex serverMutex;
std::string server;

}  // namespace

Reachability reachability() { return reach; }
void set_reachability(Reachability reachability) { reach = reachability; }

// Returns a copy, since a reference could be read while another thread replaces the string.
std::string serverUrl() {
  std::scoped_lock lock(serverMutex);
  return server.empty() ? "http://server.invalid" : server;
}

void set_serverUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  std::scoped_lock lock(serverMutex);
  server = std::move(url);
}

}  // namespace engine::Network
