#pragma once

#include <string>

/// What the game is drawn by.
namespace engine::GraphicsDevice {

/// The driver's name for it; "offscreen" while there is no drawing context.
std::string name();
/// In megabytes. As on a phone, it is the memory that the device shares with the processor.
int memorySize();

}  // namespace engine::GraphicsDevice
