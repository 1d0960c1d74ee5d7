#pragma once

#include <string_view>

/// What the game knows of, and asks of, the program that runs it.
namespace engine::Application {

std::string_view version();
inline constexpr std::string_view kProductName = "Vellumark Quest";
inline constexpr std::string_view kDeviceModel = "Desktop";
inline constexpr std::string_view kIdentifier = "com.vellumark.quest";

/// The most frames a second that the window draws.
int targetFrameRate();
void set_targetFrameRate(int rate);

/// Whether textures may be in the ASTC format. Ours are all decoded to plain pixels.
inline bool SupportsAstcTextures() { return false; }

/// Ends the game after this frame. Safe from any thread, and from a signal handler.
void Quit();
bool quitRequested();

/// Forgets the rate and the request, for the next game of this process.
void Reset();

}  // namespace engine::Application
