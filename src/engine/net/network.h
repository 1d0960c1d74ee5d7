#pragma once

#include <string>

/// The network as the host reports it. Safe from any thread.
namespace engine::Network {

enum class Reachability { NotReachable, CarrierData, LocalArea };

/// While the network is not reachable every request fails at once.
Reachability reachability();
void set_reachability(Reachability reachability);

/// The address of the game's server, without a closing slash: "http://127.0.0.1:40123". Never empty; with no
/// server it is one that cannot be resolved.
std::string serverUrl();
/// An empty address means that there is no server.
void set_serverUrl(std::string url);

}  // namespace engine::Network
