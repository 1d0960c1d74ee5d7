#pragma once

#include <string_view>

/// Starts push messages for this game, which only logs those that arrive during play.
namespace Lite::RemotePushHandler {

void Init(bool debug);
void SetQuav(std::string_view quav);
void SetPushActive(bool active);

}  // namespace Lite::RemotePushHandler
